#pragma once
// The measurement graphs: "Measurement  Graph" (insulation resistance and
// test voltage against time) and the PV I-U and P-U graphs, filled from the
// headless graph computations.
#include <QDialog>
#include <QMainWindow>

#include "document/GraphData.h"
#include "document/view/GraphAxes.h"
#include "model/LanguageTexts.h"
#include "results/ResultValue.h"

class QChart;
class QChartView;
class QLabel;

namespace quendral::ui {

class InsulationGraphWindow : public QDialog {
    Q_OBJECT
  public:
    InsulationGraphWindow(const LanguageTexts& texts, int codePage, QWidget* parent = nullptr);
    // Fills the chart from an item's graph data (ShowInsulationGraph).
    void showGraph(const TGraphData& graph, bool autoRange);
    const InsulationGraphPlan& plan() const { return plan_; }
    QChartView* chartView() const { return view_; }
    QLabel* statusPanel(int i) const { return panels_[i]; }

  private:
    const LanguageTexts& texts_;
    int codePage_;
    TGraphData graph_;
    InsulationGraphPlan plan_;
    QChartView* view_;
    QLabel* panels_[4];
};

class PvGraphWindow : public QDialog {
    Q_OBJECT
  public:
    PvGraphWindow(const LanguageTexts& texts, int codePage, QWidget* parent = nullptr);
    void showGraph(const TGraphData_Solar& curve);
    const PvGraphPlan& plan() const { return plan_; }
    QLabel* corruptLabel(int curve) const { return labels_[curve]; }

  private:
    const LanguageTexts& texts_;
    int codePage_;
    PvGraphPlan plan_;
    QChartView* iu_;
    QChartView* pu_;
    QLabel* labels_[4];
};

}  // namespace quendral::ui
