/*
 * Answers questions about the host from Linux's own files, SDL and the C library. The methods are
 * static and share no changing state, so they may be called in any order. A missing machine id or
 * an unlisted language yields a fallback text, while a folder that cannot be found ends in an
 * exception.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <malloc.h>
#include <sha2.h>

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace engine {
namespace {

template <class T>
auto Owned(T* memory) {
    // SDL allocated this memory, so SDL_free has to release it; a null result stays null and frees
    // nothing.
    return std::unique_ptr<T, decltype(&SDL_free)>(memory, SDL_free);
}

}  // namespace

std::string Device::Identifier() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    if (machine.empty()) return "-1";

    // The machine's own id is confidential, so only a digest that mixes in a text of ours is handed out.
    const std::string mixed = "device identifier:" + machine;
    const std::vector<std::uint8_t> bytes(mixed.begin(), mixed.end());
    std::array<char, SHA256_DIGEST_STRING_LENGTH> digest{};
    SHA256Data(bytes.data(), bytes.size(), digest.data());
    // Half of SHA-256's 64 hexadecimal digits, which is 128 bits.
    constexpr std::size_t kDigits = 32;
    return {digest.data(), kDigits};
}

std::string Device::Language() {
    static const std::map<std::string, std::string> kNames{{"zh", "Chinese"},    {"fr", "French"},   {"de", "German"},
                                                           {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
                                                           {"pt", "Portuguese"}, {"ru", "Russian"},  {"es", "Spanish"}};
    const auto locales = Owned(SDL_GetPreferredLocales());
    // Just the first preferred locale counts. Without one the search is for "", which is not in
    // the table, so the answer is English, as it is for "sv".
    const auto found = kNames.find(locales && locales->language ? locales->language : "");
    return found == kNames.end() ? "English" : found->second;
}

std::filesystem::path Device::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Device::ReclaimFreeMemory() {
    malloc_trim(0);
}

std::filesystem::path Device::UserDataFolder(const std::string& application) {
    const auto folder = Owned(SDL_GetPrefPath(nullptr, application.c_str()));
    if (!folder) throw std::runtime_error(std::string("there is no folder for user data: ") + SDL_GetError());
    return folder.get();
}

}  // namespace engine
