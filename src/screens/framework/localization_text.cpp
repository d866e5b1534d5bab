/*
 * Ties the language-change subscription to the enabled state: OnDisable removes the same handler
 * that OnEnable added.
 */
#include "screens/framework/localization_text.h"

#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(LocalizationText, Text, keyStr);

void LocalizationText::OnEnable() {
    // With no event manager there is nothing to subscribe to, and the next try comes when the text
    // is enabled again.
    if (!EventManager::Existing()) return;
    EventManager::AddEvent(EventDicKey::Event_App, Event_App::EventLanguageChange, this,
                           &LocalizationText::RefreshText);
}

void LocalizationText::OnDisable() {
    EventManager::DelEvent(EventDicKey::Event_App, Event_App::EventLanguageChange, this,
                           &LocalizationText::RefreshText);
}

}  // namespace Quorvan
