/*
 * Installs an event filter on the list that runs the action on each key press producing a
 * character. The filter returns false, so the list still handles the key once the action has run.
 * The filter is parented to the list and lives as long as the list does.
 */
#include "ListKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTreeWidget>

namespace kit {
namespace {

// Enter counts even when the event carries no text, as the keypad's may not.
bool typesCharacter(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    // Tab and Shift+Tab are left out even when they carry text, since they only move the focus.
    return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}

class CharacterKeyWatcher : public QObject {
public:
    CharacterKeyWatcher(QTreeWidget* list, std::function<void()> action) : QObject(list), action_(std::move(action))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (typesCharacter(*key))
                action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onListCharacterKey(QTreeWidget* list, std::function<void()> action)
{
    new CharacterKeyWatcher(list, std::move(action));
}

}  // namespace kit
