#include "reports/fuvModStatusQueryList.h"

namespace fuvModStatusQueryList {

const QList<fuvClsColumn>& getColumnHeadings()
{
    static const QList<fuvClsColumn> columns = [] {
        const std::pair<const char16_t*, qint16> headings[] = {
            {u"Status", 1290},    {u"Stock ID", 860},      {u"Year", 630},
            {u"Model", 860},      {u"VIN", 1720},          {u"First Name", 1290},
            {u"Last Name", 1290}, {u"Activity Date", 1110}};
        QList<fuvClsColumn> built;
        qint16 index = 0;
        for (const auto& [text, width] : headings)
            built.append(
                {.Index = index++, .Text = QString::fromUtf16(text), .Width = width, .Align = 0});
        return built;
    }();
    return columns;
}

} // namespace fuvModStatusQueryList
