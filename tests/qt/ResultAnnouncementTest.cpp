// The announcement of a row's result: the notification that carries it,
// shown only while it is spoken and drawing nothing, and the window
// announcing each conversion and each clearing. The wording itself, shared
// with the Windows window, is tested in tests/form.

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <memory>
#include <optional>

#include "qt/ResultAnnouncement.h"
#include "qt/Unit1.h"
#include "qt/controls/EntryField.h"
#include "tests/SeparatorsGuard.h"

class ResultAnnouncementTest : public QObject {
  Q_OBJECT

 private slots:
  void notificationSpeaksAndHidesAgain();
  void notificationDrawsNothing();
  void windowAnnouncesEachConversionAndClearing();
  void emptyEntryAnnouncesNothing();
};

void ResultAnnouncementTest::notificationSpeaksAndHidesAgain() {
  QWidget window;
  window.resize(100, 40);
  auto* announcement = new Announcement(&window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(announcement);
  QCOMPARE(shown->role(), QAccessible::Notification);
  QVERIFY(!announcement->isVisible());
  QVERIFY(announcement->focusPolicy() == Qt::NoFocus);

  announcement->Announce(QStringLiteral("655,96 francs"));
  QVERIFY(announcement->isVisible());
  QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("655,96 francs"));
  // Gone again before a flat review could find it as a line of its own.
  QTRY_VERIFY_WITH_TIMEOUT(!announcement->isVisible(), Announcement::ShownMilliseconds * 3);

  // The same text again is spoken again.
  announcement->Announce(QStringLiteral("655,96 francs"));
  QVERIFY(announcement->isVisible());
}

// It stands above the window's corner: every pixel stays the window's.
void ResultAnnouncementTest::notificationDrawsNothing() {
  const std::optional<SeparatorsGuard> separators(std::in_place, '.', ',');
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QImage before = form.grab().toImage();
  auto* announcement = form.findChild<Announcement*>();
  QVERIFY(announcement != nullptr);
  announcement->Announce(QStringLiteral("655,96 francs"));
  QVERIFY(announcement->isVisible());
  QCOMPARE(form.grab().toImage(), before);
}

void ResultAnnouncementTest::windowAnnouncesEachConversionAndClearing() {
  const std::optional<SeparatorsGuard> separators(std::in_place, '.', ',');
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* announcement = form.findChild<Announcement*>();
  QVERIFY(announcement != nullptr);
  const auto spoken = [announcement] { return announcement->accessibleName(); };

  form.Memo1->SetText(QStringLiteral("100"));
  form.Memo1KeyDown(13);
  QCOMPARE(spoken(), QStringLiteral("655,96 francs"));
  QVERIFY(announcement->isVisible());

  form.Memo2->SetText(QStringLiteral("100"));
  form.Button2Click();
  QCOMPARE(spoken(), QStringLiteral("15,24 euros"));

  form.Memo2DblClick();
  QCOMPARE(spoken(), QString::fromUtf8("R\u00e9sultat effac\u00e9"));
}

void ResultAnnouncementTest::emptyEntryAnnouncesNothing() {
  const std::optional<SeparatorsGuard> separators(std::in_place, '.', ',');
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* announcement = form.findChild<Announcement*>();
  form.Button1Click();
  QVERIFY(!announcement->isVisible());
  QVERIFY(announcement->accessibleName().isEmpty());
}

QTEST_MAIN(ResultAnnouncementTest)
#include "ResultAnnouncementTest.moc"
