/*
 * Opens a list of freshly made option buttons on a tap, and destroys them again on closing. A
 * chosen row goes through SetValue, which updates the label before it tells the handler and the
 * listeners.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Dropdown, Control, options, value, label, list, row, onChange, Close);

void Dropdown::SetValue(int index) {
    // Choosing the current value again, or an index outside the options, notifies nobody.
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    ShowValue();
    onChange();
    changed(value);
}

void Dropdown::Close() {
    list->SetActive(false);
    // The member is emptied before any row is destroyed. A row that is already gone leaves an
    // empty handle.
    for (SceneObject* made : std::exchange(rows, {})) {
        if (made) made->Destroy();
    }
}

void Dropdown::OnEnable() {
    Close();
    ShowValue();
}

void Dropdown::OnTap() {
    if (list->IsActiveSelf()) return Close();
    list->SetActive(true);
    for (int index = 0; index < std::ssize(options); ++index) {
        SceneObject& made = row->Instantiate({.parent = list});
        made.name = "Option" + std::to_string(index);
        if (Text* text = made.GetInChildren<Text>()) text->SetText(options[index]);
        made.Require<Button>().clicked.Add([this, index] {
            Close();
            SetValue(index);
        });
        rows.emplace_back(&made);
    }
}

void Dropdown::ShowValue() {
    // A value outside the options shows an empty label.
    label->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

}  // namespace engine
