#pragma once

class GridSink;
class QString;

// The two-column grids of the mapping lists (posting roles to accounts,
// item types to QuickBooks items): a heading row and one row per item.
class TwoColumnGrid {
public:
    static void setUp(GridSink& grid, int itemCount, const QString& firstHeading,
                      const QString& secondHeading);
};
