/*
 * Lays out a summary line, the findings list, a mend line with a link and the minimum-width spin
 * box, and keeps them in step with the live check. The check owns the findings, the pick and the
 * width: showFindings and fillList read them, and pickRow and widthEdited write back and emit the
 * panel's signals. Refilling a hidden list waits for showEvent, flagged by listOutdated_.
 */
#include "app/DesignCheckPanel.h"

#include "app/DesignCheckTexts.h"
#include "app/FindingMends.h"
#include "check/LiveDesignCheck.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

DesignCheckPanel::DesignCheckPanel(LiveDesignCheck& check, QWidget* parent) : QDockWidget(parent), check_(check)
{
    setObjectName(QStringLiteral("DesignCheckPanel"));
    setWindowTitle(tr("Design Check"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);

    auto* contents = new QWidget(this);
    summary_ = new QLabel(contents);
    summary_->setObjectName(QStringLiteral("checkSummary"));

    list_ = new QListWidget(contents);
    list_->setObjectName(QStringLiteral("findingList"));
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    mendLine_ = new QLabel(contents);
    mendLine_->setObjectName(QStringLiteral("mendLine"));
    mendLine_->setWordWrap(true);
    mendLine_->setTextFormat(Qt::RichText);
    mendLine_->hide();
    // The href is the guide anchor written by showMendLine, so that anchor is what the signal
    // carries.
    connect(mendLine_, &QLabel::linkActivated, this, &DesignCheckPanel::guideRequested);

    minimumWidth_ = new QDoubleSpinBox(contents);
    minimumWidth_->setObjectName(QStringLiteral("minimumWidthBox"));
    minimumWidth_->setRange(check::CheckSettings::kMinMinimumWidth, check::CheckSettings::kMaxMinimumWidth);
    minimumWidth_->setDecimals(1);
    minimumWidth_->setSingleStep(0.1);
    minimumWidth_->setSuffix(QStringLiteral(" mm"));
    // Set before valueChanged is connected, so the preset is not handed back to the check.
    minimumWidth_->setValue(check_.minimumWidth());
    // One check per finished entry, not one per digit typed.
    minimumWidth_->setKeyboardTracking(false);
    auto* widthLabel = new QLabel(tr("Minimum width of paper:"), contents);
    widthLabel->setBuddy(minimumWidth_);
    widthLabel->setToolTip(tr("Paper narrower than this is reported as too thin to cut."));

    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(minimumWidth_);
    widthRow->addStretch();

    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(mendLine_);
    layout->addLayout(widthRow);
    setWidget(contents);

    // currentRowChanged moves the pick; a click or Enter also reports that the user is done with
    // the list.
    connect(list_, &QListWidget::currentRowChanged, this, &DesignCheckPanel::pickRow);
    connect(list_, &QListWidget::itemClicked, this, &DesignCheckPanel::findingChosen);
    connect(list_, &QListWidget::itemActivated, this, &DesignCheckPanel::findingChosen);
    connect(minimumWidth_, &QDoubleSpinBox::valueChanged, this, &DesignCheckPanel::widthEdited);
    // Unless the panel is already visible, this only marks the list outdated; the first show fills
    // it.
    showFindings();
}

void DesignCheckPanel::showFindings()
{
    summary_->setText(checktexts::statusText(check_.errorCount(), check_.warningCount(), check_.flapCount()));
    // Blocked so that syncing the box to the check does not reach widthEdited and set the check
    // again.
    if (const QSignalBlocker quietBox(minimumWidth_); minimumWidth_->value() != check_.minimumWidth())
        minimumWidth_->setValue(check_.minimumWidth());
    listOutdated_ = true;
    if (isVisible())
        fillList();
}

void DesignCheckPanel::showEvent(QShowEvent* event)
{
    if (listOutdated_)
        fillList();
    QDockWidget::showEvent(event);
}

void DesignCheckPanel::fillList()
{
    // Blocked so that clearing the list and setting its current row do not reach pickRow and
    // change the check's pick during the rebuild.
    const QSignalBlocker quiet(list_);
    list_->clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon noteIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    for (const check::Finding& finding : check_.findings()) {
        auto* item = new QListWidgetItem(checktexts::findingText(finding), list_);
        // Any severity other than error or warning gets the information icon.
        item->setIcon(finding.severity == check::Severity::Error     ? errorIcon
                      : finding.severity == check::Severity::Warning ? warningIcon
                                                                     : noteIcon);
        item->setToolTip(checktexts::findingMend(finding.kind).line);
    }
    // Rows follow the order of findings(), so the check's index is also the row.
    if (const std::optional<std::size_t> picked = check_.selected())
        list_->setCurrentRow(static_cast<int>(*picked));
    listOutdated_ = false;
    showMendLine();
}

void DesignCheckPanel::showMendLine()
{
    const std::optional<std::size_t> picked = check_.selected();
    // A pick at or past the end of the findings hides the line, as no pick does.
    if (!picked || *picked >= check_.findings().size()) {
        mendLine_->hide();
        return;
    }
    const checktexts::FindingMend mend = checktexts::findingMend(check_.findings()[*picked].kind);
    // Only the mend text is escaped; the anchor and the link text go in as they are.
    mendLine_->setText(QStringLiteral("%1 <a href=\"%2\">%3</a>")
                           .arg(mend.line.toHtmlEscaped(), mend.guideAnchor, tr("More in the guide")));
    mendLine_->show();
}

void DesignCheckPanel::pickRow(int row)
{
    // The list reports row -1 when it has no current row, and that becomes no pick.
    check_.select(row >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(row)) : std::nullopt);
    showMendLine();
    emit pickChanged();
}

void DesignCheckPanel::widthEdited(double mm)
{
    check_.setMinimumWidth(mm);
    // The signal carries the check's width after setting, not `mm` itself.
    emit minimumWidthChanged(check_.minimumWidth());
}
