#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"
#include "screens/framework/base_dlg.h"
#include "screens/framework/base_layer.h"

namespace engine {
class InterfaceInput;
class Routine;
}  // namespace engine

namespace Quorvan {

/// Owns every screen, by its class: one layer shows at a time, and dialogs stack over it in the order shown.
///
/// A screen that is not placed under the roots is made from the loaded template named after its class; with no such
/// template an error is logged and nothing shows. A text given as a show argument arrives as a `std::string`.
class UIManager : public SceneSingleton<UIManager> {
public:
    static constexpr int kHookOrder = HookOrder::kUIManager;

    Handle<InterfaceInput> uiEventSystem;  ///< Disabled, it blocks all touch.
    Handle<Widget> recTrs_UI_ItemsParent;  ///< Where reward icons fly.
    std::string timeStamp = "-1";
    float top = 0;  ///< The height of the screen outside its safe area, in canvas units.
    Handle<SceneObject> layerRoot;
    Handle<SceneObject> dlgRoot;
    std::map<std::type_index, Handle<BaseLayer>> layers;
    std::map<std::type_index, Handle<BaseDlg>> dlgs;
    Handle<BaseLayer> showLayer;
    /// An entry for each show, until `HideDlg` takes it. A dialog that hides itself keeps its entry.
    std::vector<Handle<BaseDlg>> showDlgs;
    float width = 0;  ///< Of the canvas at the start.
    float height = 0;

    template <class T>
    void ShowLayer(std::any obj = {}) {
        ShowLayerOf(typeid(T), std::move(obj));
    }
    template <class T>
    void HideLayer(bool isDestroy = false) {
        HideLayerOf(typeid(T), isDestroy);
    }
    /// Null when there is none.
    template <class T>
    T* GetLayer() const {
        return static_cast<T*>(FindLayer(typeid(T)));
    }

    template <class T>
    void ShowDlg(std::any obj = {}, Action _cb = {}) {
        ShowDlgOf(typeid(T), std::move(obj), std::move(_cb));
    }
    /// Does nothing unless the dialog has an entry in `showDlgs`.
    template <class T>
    void HideDlg(bool destroy = false, Action _cb = {}) {
        HideDlgOf(typeid(T), destroy, std::move(_cb));
    }
    /// Hides the topmost active dialog.
    void HideDlg(bool destroy);
    bool IsShowDlg() const;
    /// The registered dialog or, with `isShow`, only one that has an entry in `showDlgs`. Null when there is none.
    template <class T>
    static T* GetDlg(bool isShow = false) {
        return static_cast<T*>(Instance().FindDlg(typeid(T), isShow));
    }

    /// Registers and hides the first screen of each class under the roots.
    void LoadUIAtOnce();
    /// The same over three frames.
    Routine LoadUI();
    /// Readies a bare object: names it, and finds or makes the two roots.
    void Reset();

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowLayerOf(std::type_index type, std::any obj);
    void HideLayerOf(std::type_index type, bool isDestroy);
    BaseLayer* FindLayer(std::type_index type) const;
    void ShowDlgOf(std::type_index type, std::any obj, Action callback);
    BaseDlg* FindDlg(std::type_index type, bool isShow) const;
    void HideDlgOf(std::type_index type, bool destroy, Action callback);
    void Close(BaseDlg& dialog, bool destroy, Action callback);
    SceneObject& FindOrMakeRoot(const std::string& name);
};

}  // namespace Quorvan
