/*
 * Converts rectangles, sizes and points field by field in both directions, so a value sent there
 * and back is unchanged; colours and alignments go only from the layout to Qt.
 */
#pragma once
// The layout table's plain values as Qt's types: the Qt window's one edge
// with layout/FormLayout.h.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include "layout/FormLayout.h"

inline QRect ToQRect(const FormLayout::Rect& rect) {
  return QRect(rect.left, rect.top, rect.width, rect.height);
}

// Uses width() because QRect's right() is x + width - 1: x 10 and width 20 give 29, not 30.
inline FormLayout::Rect FromQRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QSize ToQSize(const FormLayout::Size& size) { return QSize(size.width, size.height); }

inline FormLayout::Size FromQSize(const QSize& size) { return {size.width(), size.height()}; }

inline QPoint ToQPoint(const FormLayout::Point& point) { return QPoint(point.x, point.y); }

inline FormLayout::Point FromQPoint(const QPoint& point) { return {point.x(), point.y()}; }

inline QColor ToQColor(const FormLayout::Rgb& colour) {
  return QColor(colour.Red(), colour.Green(), colour.Blue());
}

// Gives the horizontal flag only; whatever is not Right becomes left.
inline Qt::AlignmentFlag ToQtAlignment(FormLayout::TextAlignment alignment) {
  return alignment == FormLayout::TextAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
}
