// Qt's own texts in French: the entry field's editing menu.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "qt/controls/EntryField.h"
#include "qt/program/FrenchTranslation.h"
#include "tests/qt/MenuItemTexts.h"

class FrenchTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void qtEditingMenuReadsInFrench();
  void entryFieldMenuReadsInFrench();
};

void FrenchTranslationTest::initTestCase() { QVERIFY(InstallFrenchTranslation(*qApp)); }

// Qt's text edit, whose menu the entry field's starts from: every item
// translated, redo included, and the access keys come with the translation.
void FrenchTranslationTest::qtEditingMenuReadsInFrench() {
  QTextEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());

  QCOMPARE(ItemTexts(*menu), (QStringList{"Annuler", "R\u00E9tablir", "Couper", "Copier", "Coller",
                                          "Supprimer", "Tout s\u00E9lectionner"}));
  QVERIFY(menu->actions().front()->text().contains(u'&'));
}

// The menu the entry field opens, as the user gets it from the menu key.
void FrenchTranslationTest::entryFieldMenuReadsInFrench() {
  EntryField field;
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
  QApplication::sendEvent(&field, &request);
  const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);

  const QStringList items = ItemTexts(*menu);
  const bool accessKey = menu->actions().front()->text().contains(u'&');
  menu->close();
  QCOMPARE(items, (QStringList{"Annuler", "Couper", "Copier", "Coller", "Supprimer",
                               "Tout s\u00E9lectionner"}));
  QVERIFY(accessKey);
}

QTEST_MAIN(FrenchTranslationTest)
#include "FrenchTranslationTest.moc"
