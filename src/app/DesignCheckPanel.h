#pragma once

#include <QDockWidget>

class LiveDesignCheck;
class QDoubleSpinBox;
class QLabel;
class QListWidget;

// View > Design Check: a dockable panel that lists what the design check
// found, in plain words, and holds its setting, the minimum width of paper.
// Picking a finding marks its pieces in the 3-D view. It only shows the
// check: nothing of the card is refused because of a finding.
class DesignCheckPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit DesignCheckPanel(LiveDesignCheck& check, QWidget* parent = nullptr);

    // Lists the check's findings again, with the check's pick current. A
    // hidden panel only notes that its list is out of date and fills it when
    // it is shown: a design of a thousand flaps has a thousand findings, and
    // filling the list costs more than the check.
    void showFindings();

    QListWidget& findingList() { return *list_; }
    QDoubleSpinBox& minimumWidthBox() { return *minimumWidth_; }
    // How to mend the picked finding, with a link to the guide's section on
    // it; hidden while no finding is picked.
    QLabel& mendLine() { return *mendLine_; }

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // The user picked a finding, or none: the marks in the view change.
    void pickChanged();
    // The user is done with the list: a finding was clicked or chosen with
    // Enter. The keys (Space, the arrows) belong to the view again; moving
    // through the list with the arrows stays in the list.
    void findingChosen();
    // The user set another minimum width (mm), already handed to the check.
    void minimumWidthChanged(double mm);
    // The user followed the link to the guide's section (its id) on the
    // picked kind of finding.
    void guideRequested(const QString& anchor);

private:
    void pickRow(int row);
    void widthEdited(double mm);
    void fillList();
    void showMendLine();

    LiveDesignCheck& check_;
    QLabel* summary_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* mendLine_ = nullptr;
    QDoubleSpinBox* minimumWidth_ = nullptr;
    bool listOutdated_ = true;
};
