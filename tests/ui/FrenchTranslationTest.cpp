// Qt's own texts in French: the entry field's editing menu.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>

#include <memory>

#include "ui/FrenchTranslation.h"
#include "tests/ui/MenuItemTexts.h"

class FrenchTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void editingMenuReadsInFrench_data();
  void editingMenuReadsInFrench();
};

void FrenchTranslationTest::initTestCase() { QVERIFY(InstallFrenchTranslation(*qApp)); }

void FrenchTranslationTest::editingMenuReadsInFrench_data() {
  QTest::addColumn<bool>("plain");
  // Both of Qt's text edits build their menu from the same translated texts;
  // the entry field is one of them.
  QTest::newRow("QTextEdit") << false;
  QTest::newRow("QPlainTextEdit") << true;
}

void FrenchTranslationTest::editingMenuReadsInFrench() {
  QFETCH(bool, plain);
  QTextEdit richField;
  QPlainTextEdit plainField;
  const std::unique_ptr<QMenu> menu(plain ? plainField.createStandardContextMenu()
                                          : richField.createStandardContextMenu());

  QCOMPARE(ItemTexts(*menu), (QStringList{"Annuler", "R\u00E9tablir", "Couper", "Copier", "Coller", "Supprimer",
                                          "Tout s\u00E9lectionner"}));
  // The access keys come with the translation.
  QVERIFY(menu->actions().front()->text().contains(u'&'));
}

QTEST_MAIN(FrenchTranslationTest)
#include "FrenchTranslationTest.moc"
