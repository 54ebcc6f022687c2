/*
 * Carries out the four kinds of press on a command button and waits for them to finish. deliver
 * picks the route by kind: a synthesized click, a press and release posted to the event queue,
 * Return on the focused button, or the button's mnemonic typed into whichever widget holds the
 * focus. settle then processes pending events and waits until no button in the application is
 * down, so callers deliver first and settle after. nameOf gives each kind a label for test output.
 */
#include "tests/app/kit/Presses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace presses {
namespace {

// Posts rather than sends, so the click only happens when events are next processed. The press
// carries the left button as held and the release carries none, both at the button's centre.
void postClick(QPushButton* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(button,
                                    new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

}  // namespace

void deliver(QPushButton* button, Press press)
{
    switch (press) {
    case Press::Click:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Press::QueuedClick:
        postClick(button);
        break;
    case Press::Enter:
        // Return presses a button only when it has the focus, so the focus is moved there first.
        button->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        break;
    case Press::AccessKey: {
        // The sequence goes to the focused widget, as a typed key would, and to the button itself
        // only when nothing has the focus.
        QWidget* focused = QApplication::focusWidget();
        QTest::keySequence(focused ? focused : button, QKeySequence::mnemonic(button->text()));
        break;
    }
    }
}

void settle()
{
    // An access key's button stays down until its animated click has run.
    const auto aButtonIsDown = [] {
        const QList<QWidget*> widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            return button && button->isDown();
        });
    };
    QCoreApplication::processEvents();
    // Fails the test after ten seconds, rather than hanging, if some button is still down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aButtonIsDown(); }, 10000));
    // Runs events that were posted while waiting.
    QCoreApplication::processEvents();
}

const char* nameOf(Press press)
{
    switch (press) {
    case Press::Click:
        return "click";
    case Press::QueuedClick:
        return "queued click";
    case Press::Enter:
        return "Enter";
    case Press::AccessKey:
        return "access key";
    }
    // Reached only for a value outside the four enumerators, and gives an empty name.
    return "";
}

}  // namespace presses
