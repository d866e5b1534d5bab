#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/platform/service_log.h"

/// Listens to what the running game asks of outside services, from its making on.
class ServiceCalls : public engine::Tracked {
public:
    ServiceCalls() { engine::ServiceLog::Get().onCall.Add(this, &ServiceCalls::Hear); }

    std::vector<engine::ServiceCall> all;

    /// The names of one service's calls, in order.
    std::vector<std::string> Names(const std::string& service) const {
        std::vector<std::string> names;
        for (const engine::ServiceCall& call : all) {
            if (call.service == service) names.push_back(call.name);
        }
        return names;
    }

    /// The arguments of each call of that name, as JSON.
    std::vector<std::string> Args(const std::string& name) const {
        std::vector<std::string> args;
        for (const engine::ServiceCall& call : all) {
            if (call.name == name) args.push_back(engine::WriteJson(call.args));
        }
        return args;
    }

private:
    void Hear(const engine::ServiceCall& call) { all.push_back(call); }
};
