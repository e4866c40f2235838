// What assistive tools find in the window: every control named in French
// for what it is, the result labels' amounts as their text, the units named,
// the menus' items without a tab in their names and with their shortcuts as
// shortcuts, and a menu opened from the keyboard on its first item. Orca
// itself reads the window in OrcaSpeechTest.sh; this is the quick check of
// the same tree on the offscreen platform.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <optional>

#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "qt/program/FrenchTranslation.h"
#include "tests/SeparatorsGuard.h"
#include "tests/qt/FormControls.h"

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QString TextOf(QAccessibleInterface* shown) {
  QAccessibleTextInterface* text = shown->textInterface();
  return text == nullptr ? QString() : text->text(0, text->characterCount());
}

// Sends the keyboard's context-menu request (Shift+F10, the Menu key).
void RequestMenuFromKeyboard(QWidget* control) {
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            control->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(control, &request);
}

}  // namespace

class FormAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void controlsSayWhatTheyAre_data();
  void controlsSayWhatTheyAre();
  void resultLabelsShowTheirAmountAsText();
  void editingMenuItemsKeepTheirShortcutOutOfTheirName();
  void editingMenuFromKeyboardOpensOnFirstItem();
  void windowMenuFromKeyboardOpensOnAide();

 private:
  std::optional<SeparatorsGuard> separators_;
  std::unique_ptr<TForm1> form_;
};

void FormAccessibilityTest::initTestCase() { QVERIFY(InstallFrenchTranslation(*qApp)); }

void FormAccessibilityTest::init() {
  separators_.emplace('.', ',');
  form_ = std::make_unique<TForm1>();
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void FormAccessibilityTest::cleanup() {
  form_.reset();
  separators_.reset();
}

void FormAccessibilityTest::controlsSayWhatTheyAre_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  // clang-format off
  QTest::newRow("euros field")   << "Memo1"   << QAccessible::EditableText << "Euros"                         << QString::fromUtf8("Montant en euros \u00e0 convertir en francs, puis Entr\u00e9e");
  QTest::newRow("francs field")  << "Memo2"   << QAccessible::EditableText << "Francs"                        << QString::fromUtf8("Montant en francs \u00e0 convertir en euros, puis Entr\u00e9e");
  // A button's name holds the words of its caption ("Euros --> Francs").
  QTest::newRow("euros button")  << "Button1" << QAccessible::Button       << "Euros, francs"                 << "Convertir les euros en francs";
  QTest::newRow("francs button") << "Button2" << QAccessible::Button       << "Francs, euros"                 << "Convertir les francs en euros";
  QTest::newRow("euros result")  << "Label5"  << QAccessible::StaticText   << QString::fromUtf8("R\u00e9sultat en francs") << QString();
  QTest::newRow("francs result") << "Label6"  << QAccessible::StaticText   << QString::fromUtf8("R\u00e9sultat en euros")  << QString();
  QTest::newRow("euros row's F") << "Label7"  << QAccessible::StaticText   << "francs"                        << QString();
  QTest::newRow("francs row's F")<< "Label4"  << QAccessible::StaticText   << "francs"                        << QString();
  QTest::newRow("euros row's €") << "Image1"  << QAccessible::Graphic      << "euros"                         << QString();
  QTest::newRow("francs row's €")<< "Image2"  << QAccessible::Graphic      << "euros"                         << QString();
  // A label without a name of its own is named by its caption.
  QTest::newRow("an \"=\"")      << "Label2"  << QAccessible::StaticText   << "="                             << QString();
  // clang-format on
}

void FormAccessibilityTest::controlsSayWhatTheyAre() {
  QFETCH(QString, control);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  QWidget* widget = ControlNamed(*form_, control);
  QVERIFY(widget != nullptr);
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
  QCOMPARE(shown->role(), role);
  QCOMPARE(shown->text(QAccessible::Name), name);
  QCOMPARE(shown->text(QAccessible::Description), description);
}

// The name says which result it is; the text is what a sighted user reads,
// and follows the caption.
void FormAccessibilityTest::resultLabelsShowTheirAmountAsText() {
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(form_->Label5);
  QCOMPARE(TextOf(shown), QStringLiteral("?"));
  form_->Memo1->SetText(QStringLiteral("1000"));
  form_->ConversionEurosFrancs();
  QCOMPARE(TextOf(shown), QStringLiteral("6,559.57"));
  QCOMPARE(shown->textInterface()->text(2, 5), QStringLiteral("559"));
  QCOMPARE(shown->text(QAccessible::Name), QString::fromUtf8("R\u00e9sultat en francs"));
  // Flat review reads a text only where its characters lie on the screen:
  // together they cover the label.
  QRect covered;
  for (int offset = 0; offset < shown->textInterface()->characterCount(); ++offset)
    covered |= shown->textInterface()->characterRect(offset);
  QCOMPARE(covered, QRect(form_->Label5->mapToGlobal(QPoint(0, 0)), form_->Label5->size()));
  const QPoint onFirstDigit = shown->textInterface()->characterRect(0).center();
  QCOMPARE(shown->textInterface()->offsetAtPoint(onFirstDigit), 0);
  // The other labels are read by their names: "=", "francs".
  QCOMPARE(QAccessible::queryAccessibleInterface(form_->Label2)->textInterface(), nullptr);
  QCOMPARE(QAccessible::queryAccessibleInterface(form_->Label7)->textInterface(), nullptr);
}

// Qt writes an editing item's shortcut into its text after a tab; a screen
// reader read it as part of the name ("Couper\tCtrl+X").
void FormAccessibilityTest::editingMenuItemsKeepTheirShortcutOutOfTheirName() {
  form_->Memo1->SetText(QStringLiteral("12"));
  form_->Memo1->selectAll();
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            form_->Memo1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form_->Memo1->viewport(), &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  int withShortcut = 0;
  QAccessibleInterface* shownMenu = QAccessible::queryAccessibleInterface(menu);
  const auto items = menu->actions();
  QCOMPARE(shownMenu->childCount(), items.size());
  for (int index = 0; index < shownMenu->childCount(); ++index) {
    const QAction* item = items[index];
    if (item->isSeparator()) continue;
    QAccessibleInterface* shown = shownMenu->child(index);
    QVERIFY2(!shown->text(QAccessible::Name).contains(QLatin1Char('\t')),
             qPrintable(shown->text(QAccessible::Name)));
    if (!item->shortcut().isEmpty()) {
      ++withShortcut;
      QCOMPARE(shown->text(QAccessible::Accelerator),
               item->shortcut().toString(QKeySequence::NativeText));
    }
  }
  // Undo, cut, copy, paste, delete and select all carry shortcuts.
  QVERIFY(withShortcut >= 5);
  // The menu draws each item as Qt's own editing menu does: the caption, a
  // tab, the shortcut.
  QTextEdit plain;
  plain.setPlainText(QStringLiteral("12"));
  plain.selectAll();
  const std::unique_ptr<QMenu> qtMenu(plain.createStandardContextMenu());
  QStringList qtTexts;
  const auto qtItems = qtMenu->actions();
  for (const QAction* item : qtItems)
    if (item->objectName() != QLatin1String("edit-redo")) qtTexts << item->text();
  QStringList drawnTexts;
  for (const QAction* item : items) {
    const QKeySequence shortcut = item->shortcut();
    drawnTexts << item->text() +
                      (shortcut.isEmpty()
                           ? QString()
                           : QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText));
  }
  QCOMPARE(drawnTexts, qtTexts);
  const QAction* cut = menu->findChild<QAction*>(QStringLiteral("edit-cut"));
  QVERIFY(cut != nullptr);
  QCOMPARE(cut->text().remove(QLatin1Char('&')), QStringLiteral("Couper"));
  QCOMPARE(cut->shortcut(), QKeySequence(QKeySequence::Cut));
  // Nothing was chosen: a menu opened by the mouse opens as before.
  QCOMPARE(menu->activeAction(), nullptr);
  menu->close();
}

void FormAccessibilityTest::editingMenuFromKeyboardOpensOnFirstItem() {
  form_->Memo1->SetText(QStringLiteral("12"));
  form_->Memo1->selectAll();
  form_->Memo1->setFocus();
  RequestMenuFromKeyboard(form_->Memo1);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  // With a selection and nothing to undo, "Couper" is the first item that
  // can be chosen.
  QTRY_VERIFY(menu->activeAction() != nullptr);
  QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("edit-cut"));
  menu->close();
}

void FormAccessibilityTest::windowMenuFromKeyboardOpensOnAide() {
  QAction* active = nullptr;
  QString name;
  QString shortcut;
  // exec() returns only when the menu closes: look at it from inside.
  QTimer::singleShot(0, form_.get(), [&] {
    QTRY_VERIFY(form_->PopupMenu1->activeAction() != nullptr);
    active = form_->PopupMenu1->activeAction();
    QAccessibleInterface* shown =
        QAccessible::queryAccessibleInterface(form_->PopupMenu1)
            ->child(static_cast<int>(form_->PopupMenu1->actions().indexOf(active)));
    name = shown->text(QAccessible::Name);
    shortcut = shown->text(QAccessible::Accelerator);
    form_->PopupMenu1->close();
  });
  form_->Button1->setFocus();
  RequestMenuFromKeyboard(form_->Button1);
  QCOMPARE(active, form_->Aide1);
  QCOMPARE(name, QStringLiteral("Aide"));
  QCOMPARE(shortcut, QStringLiteral("F1"));
}

QTEST_MAIN(FormAccessibilityTest)
#include "FormAccessibilityTest.moc"
