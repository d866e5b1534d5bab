#pragma once

#include <string>

#include "engine/assets/node.h"
#include "engine/core/multicast.h"

namespace engine {

/// One call to something outside the program.
struct ServiceCall {
    std::string service;
    std::string name;
    Node args;  ///< Never holds a key or other secret.
};

/// Tells whoever listens what the program asks of outside services. Nothing is kept when nobody does.
class ServiceLog {
public:
    static ServiceLog& Get();

    static void Report(std::string service, std::string name, Node args = {});

    Multicast<const ServiceCall&> onCall;
};

}  // namespace engine
