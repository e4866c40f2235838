#pragma once
// The program's one window: two rows on an aqua background, euros above and
// francs below, each an entry field, its result label and its button, with
// the euro-sign pictures, the unit and "=" labels, and the context menu
// with its "Aide" item.
//
// TForm1 builds itself from the layout table in ui/FormLayout.h: it creates
// every component in the table's order with the table's values, scales them
// to the screen's density (ui/ScreenScaling.h) and sizes every label to its
// caption. The first time it shows it centres itself on the desktop
// (ui/DesktopCentring.h), and once the window manager has framed it, its
// client area takes the size that makes the whole window 423 × 157.
//
// The controls stand on a surface inside a scroll area that fills the
// window: scroll bars show when the client area is smaller than the
// controls' extent, and the room the window gains shows the background.
//
// The components are public fields, as the window's handlers reach them.
// The window does not wire any event to a handler itself.

#include <QWidget>

class AutoSizeLabel;
class ClientArea;
class EntryField;
class PictureBox;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace FormLayout {
struct ComponentRow;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    EntryField* Memo1 = nullptr;
    EntryField* Memo2 = nullptr;
    AutoSizeLabel* Label2 = nullptr;
    AutoSizeLabel* Label3 = nullptr;
    AutoSizeLabel* Label4 = nullptr;
    AutoSizeLabel* Label5 = nullptr;
    AutoSizeLabel* Label6 = nullptr;
    AutoSizeLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Aide1 = nullptr;

    // The surface the controls stand on (their parent), and the window's
    // scroll bars, which show only while the client area is too small.
    QWidget* Client() const;
    QScrollBar* HorzScrollBar() const;
    QScrollBar* VertScrollBar() const;

    // Centres the window on the desktop the first time it is shown, before
    // it is mapped; later showings keep it where it is.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* CreateComponent(const FormLayout::ComponentRow& row);
    AutoSizeLabel* NewLabel(const FormLayout::ComponentRow& row);
    PictureBox* NewPicture(const FormLayout::ComponentRow& row);
    EntryField* NewEntryField(const FormLayout::ComponentRow& row);
    QPushButton* NewButton(const FormLayout::ComponentRow& row);
    QAction* NewMenuItem(const FormLayout::ComponentRow& row);
    void ScaleToScreen(QWidget* const controls[]);
    void SetTabOrder(QWidget* const controls[]);
    void CentreOnDesktop();
    void FitOuterSize();

    QScrollArea* Scroller = nullptr;
    ClientArea* Surface = nullptr;
    bool Centred = false;
    bool OuterSizeFitted = false;
};

// The program's window, set while it is created and cleared when it goes.
extern TForm1* Form1;
