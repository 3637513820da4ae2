#pragma once
// Breaking long result lines (inspection-list items, long mode texts) to the
// width of the results column. The text is measured as it stands, markup codes
// included, so a wrapped line fits whatever the codes turn into.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class LineWrapper {
  public:
    virtual ~LineWrapper() = default;
    // The display lines of text, first to last; at least one line (empty text
    // gives one empty line).
    virtual std::vector<std::string> Wrap(std::string_view text) const = 0;
};

// Wraps to a fixed number of characters: the wrapper of the core and of tests.
// The widgets layer measures with the grid's font instead, under the same rule:
//   - A line feed (or CR LF) always ends a line.
//   - Otherwise a line takes as many characters as fit the width. When the
//     rest of the text is longer, the line breaks at the last blank that still
//     fits (a blank right after the width counts as fitting); the blanks at the
//     break are dropped, from the end of this line and the start of the next.
//   - A word longer than the width, with no blank to break at, is split after
//     exactly the width.
//   - Widths below kMinWidthChars are raised to it, so a very narrow column
//     still makes progress and shows a symbol code whole.
class FixedWidthWrapper : public LineWrapper {
  public:
    static constexpr std::size_t kMinWidthChars = 8;

    explicit FixedWidthWrapper(std::size_t widthChars);
    std::size_t WidthChars() const { return width_; }
    std::vector<std::string> Wrap(std::string_view text) const override;

  private:
    std::size_t width_;
};

}  // namespace quendral
