# Every library is a Debian package, listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The loopback test server signs its own certificates.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

# The game may use these.
set(shared_libraries Boost::headers glm::glm fmt::fmt Threads::Threads)

# Only the engine sees these.
set(platform_libraries
    PkgConfig::SDL PkgConfig::CURL PkgConfig::MD box2d::box2d yaml-cpp spdlog::spdlog nlohmann_json::nlohmann_json)

set(common_headers
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <ranges> <set>
    <span> <string> <typeindex> <unordered_map> <vector> <any> <variant>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
