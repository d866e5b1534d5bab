/*
 * Provides one attribution service that writes its calls to the log, and a component that connects
 * it and announces the event names. The component and `SendAttributionEvent` both reach the
 * service through `OwnInstance`, which takes the key from the settings.
 */
#include "services/attribution.h"

#include "engine/platform/service_log.h"
#include "engine/scene/register_component.h"
#include "services/service_args.h"
#include "services/settings.h"

namespace Quorvan {

DESCRIBE_ENUM(StoreType, googleplay);
REGISTER_COMPONENT(AttributionBootstrap, Component);

namespace {

class LocalAttribution : public AttributionService {
public:
    void SetStoreType(StoreType storeType) override {
        Report("SetStoreType", ServiceArgs({{"storeType", EnumName(storeType)}}));
    }
    void Connect() override { Report("Connect", ServiceArgs({})); }
    // The event's name is logged as the operation itself, with no arguments.
    void SendEvent(const std::string& name) override { Report(name, ServiceArgs({})); }

private:
    static void Report(std::string name, Node args) {
        ServiceLog::Report("attribution", std::move(name), std::move(args));
    }
};

AttributionService& OwnInstance() {
    return AttributionService::GetInstance(Settings::Get().attribution.apiKey);
}

}  // namespace

AttributionService& AttributionService::GetInstance(const std::string& /*apiKey*/) {
    // Created at the first call and shared by all keys; it lives until the program ends, so
    // callers may keep the reference.
    static LocalAttribution provider;
    return provider;
}

void SendAttributionEvent(const std::string& name) {
    OwnInstance().SendEvent(name);
}

// Sets the store type before connecting, and repeats both steps at every resume.
void AttributionBootstrap::AttributionConnect() {
    AttributionService& service = OwnInstance();
    service.SetStoreType(StoreType::googleplay);
    service.Connect();
}

void AttributionBootstrap::OnStart() {
    AttributionConnect();
    // The first name is there twice: the diamond button and the gold button both send it.
    for (const char* name :
         {"OnAdGetBtnClick", "OnAdGetBtnClick", "OnBtnGet_AD", "OnReliveAdBtnClick", "OnDoubleGetBtnClick"}) {
        SendAttributionEvent(name);
    }
}

// Acts only on the way back from a pause. The event names are not announced again.
void AttributionBootstrap::OnPauseChanged(bool paused) {
    if (!paused) AttributionConnect();
}

}  // namespace Quorvan
