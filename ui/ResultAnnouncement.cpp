#include "ui/ResultAnnouncement.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/AccessibleNames.h"
#include "ui/controls/AccessibleFactory.h"

namespace {

constexpr int DecimalCount = 2;

// Orca speaks a notification's name as it shows.
class AccessibleAnnouncement : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncement(Announcement* announcement)
      : QAccessibleWidget(announcement, QAccessible::Notification) {}
};

// The caption's digits with the last two after a decimal comma; empty when
// the caption is no amount with two decimals.
QString SpokenAmount(const QString& caption) {
  QString digits;
  for (const QChar character : caption)
    if (character.isDigit()) digits += character;
  qsizetype decimals = 0;
  while (decimals < caption.size() && caption[caption.size() - 1 - decimals].isDigit()) ++decimals;
  if (decimals != DecimalCount || digits.size() <= DecimalCount) return {};
  const QString sign = caption.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString();
  return sign + digits.chopped(DecimalCount) + QLatin1Char(',') + digits.right(DecimalCount);
}

// French takes the singular below two: "1,50 euro", "2,00 euros".
QString UnitFor(const QString& amount, const QString& unitPlural) {
  const QString whole = amount.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('-'));
  const bool belowTwo = whole == QLatin1String("0") || whole == QLatin1String("1");
  return belowTwo && unitPlural.endsWith(QLatin1Char('s')) ? unitPlural.chopped(1) : unitPlural;
}

}  // namespace

QString ResultAnnouncementText(const QString& caption, const QString& unitPlural) {
  if (caption == QLatin1String("?")) return QString::fromUtf8(AccessibleNames::ResultCleared);
  const QString amount = SpokenAmount(caption);
  if (amount.isEmpty()) return caption + QLatin1Char(' ') + unitPlural;
  return amount + QLatin1Char(' ') + UnitFor(amount, unitPlural);
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  InstallAccessibleInterface<Announcement, AccessibleAnnouncement>();
  // It paints nothing and takes nothing: the window's pixels and input stay
  // as they are under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(ShownMilliseconds);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void Announcement::Announce(const QString& text) {
  hide();
  setAccessibleName(text);
  raise();
  show();
  hideTimer_.start();
}
