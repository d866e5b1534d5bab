/*
 * Finds, makes, shows and hides layers and dialogs through two registries keyed by class. OnCreate
 * registers the screens placed under the roots, then OnStart shows the main layer. Later shows go
 * through FindOrCreate, which turns to a template when the registry has no screen. The current
 * layer is held in showLayer, while dialogs are listed in showDlgs, whose order decides which one
 * HideDlg closes.
 */
#include "screens/framework/ui_manager.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/timing/routine.h"
#include "engine/ui/canvas.h"
#include "foundation/assets/resource_manager.h"
#include "screens/menus/main_layer.h"
#include "screens/progression/three_choose_one_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(UIManager, SceneSingletonBase, uiEventSystem, recTrs_UI_ItemsParent, layerRoot, dlgRoot);

namespace {

template <class Base>
using Registry = std::map<std::type_index, Handle<Base>>;

template <class Base>
Base* Registered(const Registry<Base>& registry, std::type_index type) {
    const auto found = registry.find(type);
    return found == registry.end() ? nullptr : found->second.Get();
}

template <class Base>
void RegisterPlaced(Registry<Base>& registry, const SceneObject& root) {
    for (Base* screen : root.GetAllInChildren<Base>(Search::IncludeInactive)) {
        // Dereferencing gives the object's real class, the same key that the typed calls look up.
        // A second screen of a class is neither registered nor hidden.
        if (registry.try_emplace(typeid(*screen), screen).second) screen->Object().SetActive(false);
    }
}

/// The registered screen of a class, or else a new one from the template of its name.
template <class Base>
Base* FindOrCreate(Registry<Base>& registry, std::type_index type, SceneObject& root, std::string_view errorPrefix) {
    if (Base* screen = Registered(registry, type)) return screen;

    const ComponentClass* screenClass = ComponentClass::Of(type);
    const std::string name = screenClass ? screenClass->name : type.name();
    const ResourceManager* resources = ResourceManager::Existing();
    const Asset<ObjectTemplate> source = resources ? resources->GetResource<ObjectTemplate>(name) : nullptr;
    if (source) {
        for (Base* screen : source->Instantiate({.parent = &root}).GetAllInChildren<Base>(Search::IncludeInactive)) {
            // Assigned rather than emplaced, because the lookup also returns null for an entry
            // with an empty handle, and that entry must be replaced.
            if (type == typeid(*screen)) return registry[type] = screen;
        }
    }
    Log::Error("{}{}", errorPrefix, name);
    return nullptr;
}

// A cast from std::any matches the exact type only, so a literal would be missed by a screen that
// asks for a std::string. Owning the text also frees a view from the lifetime of its source.
std::any WithOwnedText(std::any argument) {
    if (const auto* literal = std::any_cast<const char*>(&argument)) return std::string(*literal);
    if (const auto* view = std::any_cast<std::string_view>(&argument)) return std::string(*view);
    return argument;
}

bool IsActive(const BaseDlg* dialog) {
    return dialog && dialog->Object().IsActiveSelf();
}

}  // namespace

void UIManager::HideDlg(bool destroy) {
    const auto topmost = std::find_if(showDlgs.rbegin(), showDlgs.rend(), IsActive);
    if (topmost == showDlgs.rend()) return;
    // Taken before the erase, which invalidates the iterator.
    BaseDlg& dialog = **topmost;
    // The base of a reverse iterator lies one past its element, hence the extra step. With A, B
    // and C listed and C inactive, topmost is B, and B is the entry erased.
    showDlgs.erase(std::next(topmost).base());
    Close(dialog, destroy, {});
}

bool UIManager::IsShowDlg() const {
    return std::ranges::any_of(showDlgs, IsActive);
}

void UIManager::LoadUIAtOnce() {
    RegisterPlaced(layers, *layerRoot);
    RegisterPlaced(dlgs, *dlgRoot);
}

Routine UIManager::LoadUI() {
    co_await Wait::NextFrame();
    RegisterPlaced(layers, *layerRoot);
    co_await Wait::NextFrame();
    RegisterPlaced(dlgs, *dlgRoot);
}

void UIManager::Reset() {
    Object().name = "Quorvan.UIManager";
    layerRoot = &FindOrMakeRoot("LayerRoot");
    dlgRoot = &FindOrMakeRoot("DlgRoot");
}

void UIManager::OnCreate() {
    SceneSingleton::OnCreate();
    const Vec2 pixels = Screen::Get().Size();
    // Canvas units per pixel, times the pixels of height outside the safe area: a canvas 1080 wide
    // on a screen 2160 pixels wide, with 100 pixels outside, gives 50.
    top = Object().Require<Widget>().Size().x / pixels.x * (pixels.y - Screen::Get().SafeArea().Size().y);
    LoadUIAtOnce();
}

void UIManager::OnStart() {
    const Vec2 size = Object().Require<Widget>().Size();
    width = size.x;
    height = size.y;
    if (auto* picker = GetDlg<ThreeChooseOneDlg>()) picker->InitInfo();
    ShowLayer<MainLayer>();
}

void UIManager::ShowLayerOf(std::type_index type, std::any obj) {
    // The old layer hides before the lookup, so a class that cannot be found leaves no layer
    // showing.
    if (showLayer) showLayer->OnHide({});
    showLayer = FindOrCreate(layers, type, *layerRoot, "Not Find Layer:");
    if (showLayer) showLayer->OnShow(WithOwnedText(std::move(obj)));
}

void UIManager::HideLayerOf(std::type_index type, bool isDestroy) {
    BaseLayer* layer = FindLayer(type);
    if (!layer) return;
    // Noted now because showLayer is cleared before the choice of what to destroy.
    const bool wasShown = layer == showLayer;
    layer->OnHide({});
    if (wasShown) showLayer = nullptr;
    if (!isDestroy) return;

    layers.erase(type);
    if (wasShown) {
        layer->Object().Destroy();
    } else {
        // For a layer that was not showing, only the component is destroyed here, not its object.
        layer->DestroyComponent();
    }
}

BaseLayer* UIManager::FindLayer(std::type_index type) const {
    return Registered(layers, type);
}

void UIManager::ShowDlgOf(std::type_index type, std::any obj, Action callback) {
    BaseDlg* dialog = FindOrCreate(dlgs, type, *dlgRoot, "Not Find dlg:");
    if (!dialog) return;
    dialog->Object().MakeLastSibling();
    dialog->OnShow(WithOwnedText(std::move(obj)), std::move(callback));
    showDlgs.emplace_back(dialog);
}

void UIManager::HideDlgOf(std::type_index type, bool destroy, Action callback) {
    BaseDlg* dialog = FindDlg(type, true);
    if (!dialog) return;
    // FindDlg has just confirmed an entry, so the search cannot fail. Only the oldest goes: A, B,
    // A becomes B, A, and A still counts as shown.
    showDlgs.erase(std::find(showDlgs.begin(), showDlgs.end(), dialog));
    Close(*dialog, destroy, std::move(callback));
}

BaseDlg* UIManager::FindDlg(std::type_index type, bool isShow) const {
    BaseDlg* dialog = Registered(dlgs, type);
    // The condition groups as "not isShow, or listed". It tests the list and not the active state,
    // so a dialog that hid itself is still found.
    return !isShow || std::find(showDlgs.begin(), showDlgs.end(), dialog) != showDlgs.end() ? dialog : nullptr;
}

void UIManager::Close(BaseDlg& dialog, bool destroy, Action callback) {
    dialog.OnHide(std::move(callback));
    if (!destroy) return;
    // The class is read from the dialog itself, so its entry goes while the object still exists.
    // The next show then makes a new one.
    dlgs.erase(typeid(dialog));
    dialog.Object().Destroy();
}

SceneObject& UIManager::FindOrMakeRoot(const std::string& name) {
    if (SceneObject* root = Object().Child(name)) return *root;
    auto widget = std::make_unique<Widget>();
    // Anchored to both corners, the new root stretches with its parent.
    widget->anchor = {.min = {0, 0}, .max = {1, 1}};
    return SceneObject::Create(name, &Object()).Add(std::move(widget)).Object();
}

}  // namespace Quorvan
