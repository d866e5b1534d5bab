#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/multicast.h"
#include "engine/scene/handler.h"
#include "engine/ui/control.h"

namespace engine {

class ObjectTemplate;
class Text;

/// One choice among a few. A tap opens a list of buttons, named "Option0", "Option1" and so on.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    int value = 0;  ///< Change it with `SetValue`.
    Handle<Text> label;
    Handle<SceneObject> list;   ///< Active while open; the rows are made under it.
    Asset<ObjectTemplate> row;  ///< Holds a `Button` and a `Text`.
    Handler onChange;
    Multicast<int> changed;

    void SetValue(int index);
    void Close();

protected:
    void OnEnable() override;
    void OnTap() override;

private:
    void ShowValue();

    std::vector<Handle<SceneObject>> rows;
};

}  // namespace engine
