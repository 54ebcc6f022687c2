/*
 * Stores the figures in the order they were added, each as a calculation and the labels or line
 * edits that show it. workOut runs one figure, and workOutAll runs them from 0 upward. A refusal
 * clears the display of that figure and of every later one.
 */
#include "WorkedOutFigures.h"

#include <QLabel>
#include <QLineEdit>

#include <cassert>
#include <utility>

namespace kit {

void WorkedOutFigures::add(Calculation calculation, std::initializer_list<QWidget*> shownIn)
{
    figures_.push_back({std::move(calculation), shownIn});
}

bool WorkedOutFigures::workOut(int figure) const
{
    assert(0 <= figure && figure < static_cast<int>(figures_.size()));
    if (figures_[static_cast<std::size_t>(figure)].calculation())
        return true;
    // With three figures, a refusal by figure 1 clears figures 1 and 2, while figure 0 keeps its
    // value.
    clearFrom(figure);
    return false;
}

bool WorkedOutFigures::workOutAll() const
{
    for (int figure = 0; figure < static_cast<int>(figures_.size()); ++figure) {
        if (!workOut(figure))
            return false;
    }
    return true;
}

void WorkedOutFigures::clearFrom(int figure) const
{
    for (auto later = figures_.begin() + figure; later != figures_.end(); ++later) {
        for (QWidget* shown : later->shownIn) {
            if (auto* label = qobject_cast<QLabel*>(shown))
                label->clear();
            else if (auto* box = qobject_cast<QLineEdit*>(shown))
                box->clear();
            else
                assert(!"a figure shows in a label or a text box");
        }
    }
}

}  // namespace kit
