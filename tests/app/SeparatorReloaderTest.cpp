// Reloading the separators when the desktop announces new locale settings.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/SeparatorReloader.h"
#include "core/AmountText.h"
#include "tests/EnvironmentVariableGuard.h"
#include "tests/SeparatorsGuard.h"

namespace {

// Windows with children, so that Qt has widgets to pass a change on to.
struct SomeWindows {
  QWidget first;
  QWidget second;
  SomeWindows() {
    auto* layout = new QVBoxLayout(&first);
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLineEdit);
    new QLineEdit(&second);
    first.show();
    second.show();
  }
};

}  // namespace

class SeparatorReloaderTest : public QObject {
  Q_OBJECT

 private slots:
  void reloadsBothSeparatorsFromTheLocaleNow_data();
  void reloadsBothSeparatorsFromTheLocaleNow();
  void reloadsOncePerAnnouncement();
  void ignoresALocaleSetOnAWidget();
};

void SeparatorReloaderTest::reloadsBothSeparatorsFromTheLocaleNow_data() {
  QTest::addColumn<QByteArray>("locale");
  QTest::addColumn<char>("decimal");
  QTest::addColumn<char>("thousands");

  // clang-format off
  QTest::newRow("German: comma and full stop") << QByteArray("de_DE.UTF-8") << ',' << '.';
  QTest::newRow("US English")                  << QByteArray("en_US.UTF-8") << '.' << ',';
  // French groups with U+202F, which Windows-1252 cannot hold: the default.
  QTest::newRow("French: comma, default ','")  << QByteArray("fr_FR.UTF-8") << ',' << ',';
  // clang-format on
}

void SeparatorReloaderTest::reloadsBothSeparatorsFromTheLocaleNow() {
  QFETCH(QByteArray, locale);
  QFETCH(char, decimal);
  QFETCH(char, thousands);

  SeparatorReloader reloader;
  const SeparatorsGuard separators('x', 'y');
  const EnvironmentVariableGuard environment("LC_ALL", locale.constData());

  QEvent announcement(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &announcement);

  QCOMPARE(DecimalSeparator, decimal);
  QCOMPARE(ThousandSeparator, thousands);
}

void SeparatorReloaderTest::reloadsOncePerAnnouncement() {
  int reloads = 0;
  SeparatorReloader reloader([&reloads] { ++reloads; });
  SomeWindows windows;

  // Posted, as the platform delivers it; Qt then passes it on to every widget.
  QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
  QCoreApplication::sendPostedEvents();

  QCOMPARE(reloads, 1);
}

void SeparatorReloaderTest::ignoresALocaleSetOnAWidget() {
  int reloads = 0;
  SeparatorReloader reloader([&reloads] { ++reloads; });
  SomeWindows windows;

  windows.first.setLocale(QLocale(QLocale::German, QLocale::Germany));
  QCoreApplication::sendPostedEvents();

  QCOMPARE(reloads, 0);
}

QTEST_MAIN(SeparatorReloaderTest)
#include "SeparatorReloaderTest.moc"
