#pragma once

#include <string>

namespace engine {

/// Shows a page in the system's browser, and reports it to the `ServiceLog`. `address` is an http or https address, or
/// the path of an HTML file in the content folder. Anything else, or a browser that will not start, logs an error.
void OpenPage(const std::string& address);

}  // namespace engine
