#pragma once
// Acting on the keys typed into a list, as its key-press handler would: every
// key that produces a character, Enter and Escape included, runs the action
// before the list itself takes the key, so the action sees the row that was
// selected when the key arrived. Keys that produce no character (arrows,
// function keys, a modifier alone) and the focus keys Tab and Shift+Tab do not.
//
//     kit::onListCharacterKey(lvClients, [this] { copySelectedRow(); });

#include <functional>

class QTreeWidget;

namespace kit {

void onListCharacterKey(QTreeWidget* list, std::function<void()> action);

}  // namespace kit
