#pragma once

#include "platform/ProgressSink.h"
#include "support/FakeGridSink.h"

#include <algorithm>

// A test grid that tells which rows were painted red.
class ColourGrid final : public FakeGridSink {
public:
    // Rows whose every cell is red.
    QList<int> redRows() const
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            bool red = columnCount() > 0;
            for (int column = 0; column < columnCount(); ++column)
                red = red && cellTextColour(row, column) == 255;
            if (red)
                rows.append(row);
        }
        return rows;
    }
};

// A progress bar that remembers what it was shown.
class FakeProgressBar final : public ProgressSink {
public:
    void setVisible(bool v) override { visible = v; }
    void setMaximum(int m) override { maximum = m; }
    int value() const override { return current; }
    void setValue(int v) override
    {
        current = v;
        highest = std::max(highest, v);
    }
    bool visible = false;
    int maximum = -1;
    int current = -1;
    int highest = -1;
};
