#pragma once
// Wraps result lines to a width in pixels of the results grid's font, under
// the rules of the core's fixed-width wrapper (line feeds end lines, breaks at
// the last blank that fits, words longer than the width are split).
#include <QFont>

#include "results/text/LineWrapper.h"

namespace quendral::ui {

class QtLineWrapper : public LineWrapper {
  public:
    explicit QtLineWrapper(int widthPx = 600, int codePage = 1252);
    void setWidthPx(int widthPx) { widthPx_ = widthPx; }
    int widthPx() const { return widthPx_; }
    std::vector<std::string> Wrap(std::string_view text) const override;

  private:
    int widthPx_;
    int codePage_;
    QFont font_;
};

}  // namespace quendral::ui
