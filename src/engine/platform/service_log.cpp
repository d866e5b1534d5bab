#include "engine/platform/service_log.h"

#include "engine/engine.h"

namespace engine {

ServiceLog& ServiceLog::Get() {
    return *Engine::Get().serviceLog;
}

}  // namespace engine
