#include "ui/helpers/sheetextentitem.h"

SheetExtentState::SheetExtentState(QObject *parent)
    : QObject(parent)
    , m_extent(0, 0.9, 0.6)
{
}

void SheetExtentState::rebuild(double min, double max, double initial)
{
    m_extent = SheetExtent(min, max, initial);
    if (m_height > 0)
        m_extent.layout(m_height);
    emit changed();
}

void SheetExtentState::setMinSize(double v)
{
    rebuild(v, maxSize(), initialSize());
}

void SheetExtentState::setMaxSize(double v)
{
    rebuild(minSize(), v, initialSize());
}

void SheetExtentState::setInitialSize(double v)
{
    rebuild(minSize(), maxSize(), v);
}

void SheetExtentState::setCurrent(double v)
{
    m_extent.setCurrent(v);
    emit changed();
}

void SheetExtentState::layout(double availableHeight)
{
    m_height = availableHeight;
    m_extent.layout(availableHeight);
}

bool SheetExtentState::drag(double delta, bool listScrolled)
{
    const bool sheet = m_extent.drag(delta, listScrolled) == SheetExtent::Target::Sheet;
    if (sheet)
        emit changed();
    return sheet;
}

bool SheetExtentState::flingTakesSheet(double velocity, bool listScrolled) const
{
    return m_extent.fling(velocity, listScrolled) == SheetExtent::Target::Sheet;
}

void SheetExtentState::addPixelDelta(double pixels)
{
    if (m_extent.addPixelDelta(pixels))
        emit changed();
}
