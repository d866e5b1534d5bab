#include "engine/platform/browser.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/service_log.h"

namespace engine {
namespace {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char c : std::filesystem::weakly_canonical(file).string()) {
        const bool plain = SDL_isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

/// The desktop would open any kind of file or address with whatever program is registered for it; only pages pass.
std::optional<std::string> Resolve(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) return address;
    const Content& content = Content::Get();
    if (address.ends_with(".html") && content.Has(address)) return FileAddress(content.Locate(address));
    return std::nullopt;
}

}  // namespace

void OpenPage(const std::string& address) {
    const std::optional<std::string> url = Resolve(address);
    if (!url) return Log::Error("\"{}\" is neither a web address nor a page of the content folder", address);

    ServiceLog::Report("browser", "OpenPage", Encode(std::map<std::string, std::string>{{"url", *url}}));
    // SDL hands the address to the desktop's opener as one argument, with no shell in between.
    if (Engine::Get().Options().openPages && SDL_OpenURL(url->c_str()) != 0) {
        Log::Error("The page {} cannot be opened: {}", *url, SDL_GetError());
    }
}

}  // namespace engine
