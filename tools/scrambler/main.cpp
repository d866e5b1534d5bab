/*
 * Command-line front end of the scrambler: it reads the folder and the key, passes them to
 * EncyptAssetBundle, and turns an exception into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "scrambler/scrambler.h"

int main(int argc, char** argv) {
    CLI::App app("Replaces every file without an extension under a folder by a scrambled copy named FILE.u.");
    std::string folder;
    // An int, so that the range check sees the number as typed: 300 is refused instead of wrapping
    // to 44 in the cast below.
    int key = Quorvan::FileUtility::m_key;
    app.add_option("folder", folder,
                   "The folder to scramble, with its subfolders; by default the game's streaming assets");
    app.add_option("--key", key, "The byte to XOR with")->check(CLI::Range(0, 255))->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        Quorvan::Builds::EncyptAssetBundle(folder, static_cast<std::uint8_t>(key), std::cout);
    } catch (const std::exception& error) {
        std::cerr << "tumbo-scramble: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
