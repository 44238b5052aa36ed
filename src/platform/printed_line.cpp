/*
 * Places the fields of a printed table line: Clear finds how far right a field must move to keep
 * apart from the last one, Put records it, and Left and Right print it. PlaceColumn moves a label
 * of several lines as one column.
 */
#include "platform/printed_line.h"

#include <algorithm>

namespace kv {

namespace {

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
bool Figure(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

}  // namespace

double PrintedLine::Clear(double x, std::string_view text) const {
    if (!last_ || Blank(text)) return x;
    const double apart = last_->end + surface_.TextWidth(" ");
    // A figure on either side needs a blank's width of gap, while two plain texts need only not
    // overlap; e.g. with the last field ending at 1000 and a blank of 60, a figure asked at 1030
    // moves to 1060, but plain text stays at 1030.
    const bool tooNear = last_->figure || Figure(text) ? x < apart : x < last_->end;
    return tooNear ? std::max(x, apart) : x;
}

void PrintedLine::Put(double x, std::string_view text) {
    // Blank texts leave the last field as it was, so the next field is measured against the one
    // before them.
    if (Blank(text)) return;
    last_ = Field{x + surface_.TextWidth(text), Figure(text)};
}

void PrintedLine::Left(double x, std::string_view text) {
    x = Clear(x, text);
    Put(x, text);
    surface_.CurrentX = x;
    surface_.Print(text, PrintEnd::Stay);
}

void PrintedLine::Right(double right, std::string_view text) { Left(right - surface_.TextWidth(text), text); }

double PlaceColumn(std::vector<PrintedLine>& rows, Canvas& surface, double x, const std::vector<std::string>& lines) {
    while (rows.size() < lines.size()) rows.emplace_back(surface);
    // Moving right never makes a line less clear, so after one pass x clears every line; the
    // fields are recorded only then, all at the same x.
    for (std::size_t j = 0; j < lines.size(); ++j) x = rows[j].Clear(x, lines[j]);
    for (std::size_t j = 0; j < lines.size(); ++j) rows[j].Put(x, lines[j]);
    return x;
}

}  // namespace kv
