#pragma once
// The figures a window works out in turn, each from the ones before it: a sub
// total with its tax, then a total, then a balance due. A calculation that
// refuses, whatever its reason (a box that holds no number, an amount too large
// to store), empties its own figure and every later one, so that nothing in
// view was worked out from a figure that is gone. A calculation that succeeds
// leaves the later figures as they were, until their own buttons are pressed.
//
//     figures.add([this] { return workOutSubTotal(); }, {lblData[0], lblData[1]});
//     figures.add([this] { return workOutTotal(); }, {lblData[2]});
//     connect(cmdTotal, &QPushButton::clicked, this, [this] { figures.workOut(1); });
//     if (!figures.workOutAll())        // Save: all of them again, from the boxes
//         return;

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace kit {

class WorkedOutFigures {
public:
    // Shows its figure and returns true, or shows why it refuses and returns false.
    using Calculation = std::function<bool()>;

    // Appends the next figure: its calculation and the labels or text boxes
    // (nothing else) that show it. Figures are numbered from 0 in this order.
    void add(Calculation calculation, std::initializer_list<QWidget*> shownIn);

    // Runs the calculation of one figure; false, with that figure and every
    // later one emptied, when it refuses.
    bool workOut(int figure) const;
    // Every figure in order, stopping at the first that refuses.
    bool workOutAll() const;

private:
    void clearFrom(int figure) const;

    struct Figure {
        Calculation calculation;
        std::vector<QWidget*> shownIn;
    };
    std::vector<Figure> figures_;
};

}  // namespace kit
