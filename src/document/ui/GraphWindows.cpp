/*
 * Builds the insulation and PV graph dialogs from plans that ComputeInsulationGraph and
 * ComputePvGraph derive from an item's graph data. The insulation dialog draws resistance, and
 * optionally voltage, against time, with four status panels underneath. The PV dialog stacks an
 * I-U and a P-U chart, each with a measured and an STC curve and red notes for curves that do not
 * fit. Each showGraph call builds a fresh QChart, gives it to the view and then deletes the chart
 * it replaced. The insulation dialog keeps the last graph data so its View menu can redraw it with
 * or without auto range.
 */
#include "document/ui/GraphWindows.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenuBar>
#include <QScatterSeries>
#include <QStatusBar>
#include <QValueAxis>

#include <algorithm>

#include "platform/CodePage.h"

namespace quendral::ui {

namespace {

// Looks up the language text for the key and converts its bytes from the given code page to UTF-8
// for Qt.
QString Text(const LanguageTexts& texts, std::string_view key, int codePage) {
    return QString::fromStdString(
        platform::CodePage::get(codePage)->toUtf8(texts.GetLangText(key)));
}

// A log axis needs a positive minimum and a maximum above it; any other request, log or not, falls
// back to a linear axis.
QAbstractAxis* MakeAxis(bool log, double min, double max, const QString& title) {
    if (log && min > 0 && max > min) {
        auto* axis = new QLogValueAxis;
        axis->setBase(10);
        axis->setRange(min, max);
        axis->setTitleText(title);
        return axis;
    }
    auto* axis = new QValueAxis;
    // A flat or inverted range is widened to one unit so the axis keeps a span: min 5 and max 5
    // give 5..6.
    axis->setRange(min, max > min ? max : min + 1);
    axis->setTitleText(title);
    return axis;
}

}  // namespace

InsulationGraphWindow::InsulationGraphWindow(const LanguageTexts& texts, int codePage,
                                             QWidget* parent)
    : QDialog(parent), texts_(texts), codePage_(codePage) {
    setWindowTitle("Measurement  Graph");
    resize(937, 645);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QMenuBar(this);
    QMenu* graphMenu = menu->addMenu("Graph");
    // All three redraw commands replay graph_, so before the first showGraph they draw a
    // default-constructed graph; Auto Range alone passes true.
    graphMenu->addAction("Close", this, &QDialog::accept);
    QMenu* view = menu->addMenu("View");
    view->addAction("Auto Range", this, [this] { showGraph(graph_, true); });
    view->addAction("Restore Range", this, [this] { showGraph(graph_, false); });
    view->addSeparator();
    view->addAction("Refresh", this, [this] { showGraph(graph_, false); });
    layout->setMenuBar(menu);
    view_ = new QChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view_, 1);
    auto* status = new QStatusBar(this);
    // Minimum panel widths in pixels; the fourth panel, right-aligned, receives the start text.
    const int widths[4] = {100, 150, 150, 200};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setMinimumWidth(widths[i]);
        if (i == 3) panels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        status->addWidget(panels_[i]);
    }
    layout->addWidget(status);
}

void InsulationGraphWindow::showGraph(const TGraphData& graph, bool autoRange) {
    // Kept so the View menu can redraw the same data with a different range choice.
    graph_ = graph;
    plan_ = ComputeInsulationGraph(graph, autoRange, texts_);
    auto* chart = new QChart;
    chart->setBackgroundBrush(QBrush(QColor(255, 255, 240)));
    chart->setTitle(plan_.TitleKey.empty() ? QString("Voltage Graph")
                                           : Text(texts_, plan_.TitleKey, codePage_));
    QFont titleFont("Arial");
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(128, 0, 0));
    // The legend appears only together with the voltage curve; otherwise there is a single
    // resistance line to explain.
    chart->legend()->setVisible(plan_.VoltageShown);

    auto* resistance = new QLineSeries;
    resistance->setName("Resistance");
    resistance->setPen(QPen(QColor(0, 128, 0), 2));
    // Readings flagged Red get a red marker drawn over the green line; it carries the same name,
    // but its legend entry is hidden below.
    auto* red = new QScatterSeries;
    red->setColor(Qt::red);
    red->setMarkerSize(7);
    red->setName("Resistance");
    std::vector<QLineSeries*> redRuns;
    for (std::size_t i = 0; i < plan_.Resistance.size(); ++i) {
        const GraphPoint& p = plan_.Resistance[i];
        resistance->append(p.X, p.Y);
        if (!p.Red) continue;
        red->append(p.X, p.Y);
        // A reading above the range draws red up to the next reading.
        if (!p.Label.empty() && i + 1 < plan_.Resistance.size()) {
            auto* run = new QLineSeries;
            run->setPen(QPen(Qt::red, 2));
            run->append(p.X, p.Y);
            run->append(plan_.Resistance[i + 1].X, plan_.Resistance[i + 1].Y);
            redRuns.push_back(run);
        }
    }
    // The order of adding decides drawing order: green line first, then the red runs, then the red
    // markers on top.
    chart->addSeries(resistance);
    for (auto* run : redRuns)
        chart->addSeries(run);
    chart->addSeries(red);

    QAbstractAxis* left = MakeAxis(
        plan_.LeftLog, plan_.LeftMin, plan_.LeftMax,
        QString::fromStdString(platform::CodePage::get(codePage_)->toUtf8(plan_.LeftAxisTitle)));
    left->setTitleBrush(QColor(0, 128, 0));
    chart->addAxis(left, Qt::AlignLeft);

    // Bottom axis: the point labels at their times when they can stand as categories.
    QAbstractAxis* bottom = nullptr;
    auto* categories = new QCategoryAxis;
    // lastT and seen catch labels that go back in time or repeat; either one makes the whole
    // bottom axis fall back to a plain time axis.
    double lastT = -1e300;
    bool ordered = true;
    QStringList seen;
    // A label that would overlap the one before it is left out, as the
    // chart component did, so long tests keep a readable time axis. The plot
    // takes about the window's width less the two axes.
    const double span = plan_.BottomMax - plan_.BottomMin;
    // Below a 500-pixel window the plot width is taken as 300 so the gap does not grow without
    // bound.
    const int plotWidthPx = std::max(300, width() - 200);
    const QFontMetrics labelMetrics(categories->labelsFont());
    double lastShownX = -1e300;
    for (const auto& p : plan_.Resistance) {
        if (p.Label.empty()) continue;
        const QString label = QString::fromStdString(p.Label);
        if (p.X <= lastT || seen.contains(label)) {
            ordered = false;
            break;
        }
        seen << label;
        lastT = p.X;
        // Converts the label's width plus 12 pixels of spacing into time units. Example: a
        // 40-pixel label in a 937-pixel window (plot 737 px) over a 600 s span needs 52 × 600 /
        // 737 ≈ 42.3 s, so a label less than that after the last shown one is skipped. A zero span
        // gives gap 0 and shows every label.
        const double gap =
            span > 0 ? (labelMetrics.horizontalAdvance(label) + 12) * span / plotWidthPx : 0;
        // A skipped label is already recorded in seen and lastT, so the ordering check still
        // covers every label.
        if (p.X - lastShownX < gap) continue;
        categories->append(label, p.X);
        lastShownX = p.X;
    }
    if (ordered && !seen.isEmpty()) {
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // The same one-unit widening as MakeAxis for a flat or inverted time range.
        categories->setRange(plan_.BottomMin, plan_.BottomMax > plan_.BottomMin
                                                  ? plan_.BottomMax
                                                  : plan_.BottomMin + 1);
        categories->setTitleText("Time");
        bottom = categories;
    } else {
        delete categories;
        bottom = MakeAxis(false, plan_.BottomMin, plan_.BottomMax, "Time");
    }
    chart->addAxis(bottom, Qt::AlignBottom);
    // Every series added so far, red runs and markers included, uses the left axis; voltage is
    // added after this so it can take the right axis instead.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(bottom);
        s->attachAxis(left);
    }
    for (QLegendMarker* m : chart->legend()->markers())
        if (m->series() != resistance) m->setVisible(false);

    if (plan_.VoltageShown) {
        auto* voltage = new QLineSeries;
        voltage->setName("Voltage");
        voltage->setPen(QPen(Qt::blue, 2));
        for (const auto& p : plan_.Voltage)
            voltage->append(p.X, p.Y);
        chart->addSeries(voltage);
        QAbstractAxis* right = MakeAxis(plan_.RightLog, plan_.RightMin, plan_.RightMax, "Voltage");
        right->setTitleBrush(Qt::blue);
        chart->addAxis(right, Qt::AlignRight);
        voltage->attachAxis(bottom);
        voltage->attachAxis(right);
    }
    // The view releases its previous chart without deleting it, so it is deleted here, after the
    // new one is set; on the first call this is the view's own initial chart.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    // The first three panels take the plan's text as UTF-8 as it stands; only the start text is
    // converted from the code page.
    panels_[0]->setText(QString::fromStdString(plan_.Panel1));
    panels_[1]->setText(QString::fromStdString(plan_.Panel2));
    panels_[2]->setText(QString::fromStdString(plan_.Panel3));
    panels_[3]->setText(
        QString::fromStdString(platform::CodePage::get(codePage_)->toUtf8(plan_.StartText)));
}

// The four red labels start hidden: labels 0 and 1 sit above the I-U chart, 2 and 3 above the P-U
// chart, indexed like the plan's curves.
PvGraphWindow::PvGraphWindow(const LanguageTexts& texts, int codePage, QWidget* parent)
    : QDialog(parent), texts_(texts), codePage_(codePage) {
    setWindowTitle("PV Graph");
    resize(937, 645);
    auto* layout = new QVBoxLayout(this);
    iu_ = new QChartView(this);
    pu_ = new QChartView(this);
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setStyleSheet("color: red");
        labels_[i]->hide();
    }
    layout->addWidget(labels_[0]);
    layout->addWidget(labels_[1]);
    layout->addWidget(iu_, 1);
    layout->addWidget(labels_[2]);
    layout->addWidget(labels_[3]);
    layout->addWidget(pu_, 1);
}

void PvGraphWindow::showGraph(const TGraphData_Solar& curve) {
    plan_ = ComputePvGraph(curve, texts_);
    const QString titles[2] = {"I-U", "P-U"};
    QChartView* views[2] = {iu_, pu_};
    // Chart 0 is I-U and uses curves 1 (STC) and 0 (measured); chart 1 is P-U and uses curves 3
    // and 2.
    for (int chartIndex = 0; chartIndex < 2; ++chartIndex) {
        auto* chart = new QChart;
        chart->setTitle(titles[chartIndex]);
        auto* x = new QValueAxis;
        // Both axes start at 0, and a maximum of zero or less becomes 1 so the axis keeps a span.
        x->setRange(0, plan_.BottomMax > 0 ? plan_.BottomMax : 1);
        x->setTitleText("U [V]");
        auto* y = new QValueAxis;
        const double ymax = chartIndex == 0 ? plan_.IuLeftMax : plan_.PuLeftMax;
        y->setRange(0, ymax > 0 ? ymax : 1);
        y->setTitleText(chartIndex == 0 ? "I [A]" : "P [W]");
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // Series 0 standard test conditions, series 1 measured.
        const int stc = chartIndex * 2 + 1, measured = chartIndex * 2;
        for (int k : {stc, measured}) {
            auto* s = new QLineSeries;
            s->setName(k == stc ? "STC" : "Measured");
            for (const auto& p : plan_.Curves[k].Points)
                s->append(p.X, p.Y);
            chart->addSeries(s);
            s->attachAxis(x);
            s->attachAxis(y);
            // A curve's label is shown only when the plan marks the curve as not fitting; its text
            // is set either way.
            labels_[k]->setVisible(!plan_.Curves[k].Fits);
            labels_[k]->setText(QString::fromStdString(
                platform::CodePage::get(codePage_)->toUtf8(plan_.Curves[k].LabelText)));
        }
        // As in the insulation graph, the replaced chart is deleted after the view holds the new
        // one.
        QChart* old = views[chartIndex]->chart();
        views[chartIndex]->setChart(chart);
        delete old;
    }
}

}  // namespace quendral::ui
