#include "qt/screen/DesignFonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include "layout/FormLayout.h"

namespace {

constexpr char SubstituteFamily[] = "Liberation Sans";

}  // namespace

void SubstituteDesignFonts() {
  const QString family = QString::fromLatin1(FormLayout::FontFamily);
  if (!QFont::substitutes(family).contains(QString::fromLatin1(SubstituteFamily)))
    QFont::insertSubstitution(family, QString::fromLatin1(SubstituteFamily));
}

QFont DesignFont(int pixelHeight, bool bold) {
  QFont font(QString::fromLatin1(FormLayout::FontFamily));
  // Set in pixels because Qt would multiply a size in points by the screen's density.
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

int TextHeightOfZero(const QFont& font) {
  return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}
