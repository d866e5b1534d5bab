/*
 * Loads copies of one template by key and gives them back newest first. A finished load adds its
 * object and its handle together, so both lists keep the same length and order.
 */
#include "devtools/smoke/keyed_asset_test.h"

#include "engine/scene/keyed_instance.h"
#include "engine/scene/register_component.h"

namespace Quorvan::Test {

REGISTER_COMPONENT(KeyedAssetTest, Component, AsyncLoad, Release_Handle, ReleaseInstance_Handle, ReleaseInstance_Go);

void KeyedAssetTest::AsyncLoad(int /*index*/) {
    KeyedInstance::Instantiate("TestFile/loading_screen.yaml", [self = Handle(this)](const auto& loaded) {
        // The component may be gone by the time the load ends, hence the test of `self` before its
        // lists are touched.
        if (!self || !loaded->Succeeded()) return;
        self->list_assetGo.emplace_back(loaded->Object());
        self->list_handles.push_back(loaded);
    });
}

void KeyedAssetTest::Release_Handle() {
    if (list_handles.empty()) return;
    list_handles.back()->Release();
    ForgetNewest();
}

void KeyedAssetTest::ReleaseInstance_Go() {
    if (list_handles.empty()) return;
    // The object may already have been destroyed elsewhere; its entries are dropped either way.
    if (list_assetGo.back()) list_assetGo.back()->Destroy();
    ForgetNewest();
}

void KeyedAssetTest::ForgetNewest() {
    list_handles.pop_back();
    list_assetGo.pop_back();
}

}  // namespace Quorvan::Test
