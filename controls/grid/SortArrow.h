#pragma once
// The small borderless frame of the grid's header that shows the sort arrow: four lines in the
// button-text colour, placed in twips inside the frame.
#include <QLine>
#include <QWidget>
#include <array>

namespace zavgrid {

class SortArrow : public QWidget
{
    Q_OBJECT
public:
    explicit SortArrow(QWidget *parent = nullptr);
    // The ascending arrow is widest at the top, the descending one at the bottom.
    void drawAscending();
    void drawDescending();
    const std::array<QLine, 4> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::array<QLine, 4> m_lines{};
};

} // namespace zavgrid
