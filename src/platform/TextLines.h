#pragma once
// Reads a text line by line without copying it. Lines end with CR LF, LF or
// CR: document files and instrument logs have been written with all three.
#include <cstddef>
#include <string_view>

namespace quendral::platform {

class TextLineReader {
public:
    explicit TextLineReader(std::string_view text) : text_(text) {}
    // The next line without its end; false at the end of the text.
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
        line = text_.substr(pos_, end - pos_);
        if (end < text_.size()) {
            if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ++end;
            ++end;
        }
        pos_ = end;
        return true;
    }
    // Reads up to and including the line `marker`; false at the end of the text.
    bool skipTo(std::string_view marker) {
        std::string_view line;
        while (next(line))
            if (line == marker) return true;
        return false;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t position() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace quendral::platform
