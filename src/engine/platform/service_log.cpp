/*
 * Logs a call's names, then hands it with its arguments to the listeners.
 */
#include "engine/platform/service_log.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {

ServiceLog& ServiceLog::Get() {
    return *Engine::Get().serviceLog;
}

void ServiceLog::Report(std::string service, std::string name, Node args) {
    // Logged first, because the next line moves both strings away.
    Log::Debug("{}: {}", service, name);
    Get().onCall({std::move(service), std::move(name), std::move(args)});
}

}  // namespace engine
