/*
 * Turns a display list into the text that Dump gives, one line per drawing operation, so that a
 * test can compare what a surface shows exactly. Numbers go through Num's shortest round-trip
 * form, colours through ColorText and texts through Quoted. A scale line is written before the
 * first operation and again wherever an operation's mapping differs from the one before it. The
 * draw mode is written only when it is not copy pen, and the fill only when it is not transparent.
 */
#include "platform/display_list.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kv {
namespace {

std::string Num(double v) {
    // Assigning 0 turns a negative zero into a positive one, because -0 == 0 is true; without it a
    // coordinate of -0.0 would dump as "-0", and the same point would read differently in a test.
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    // to_chars with no format gives the shortest text that reads back to the same double: 0.1
    // gives "0.1" and 1e300 gives "1e+300". Sixty-four bytes hold any such form.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Pt(double x, double y) { return "(" + Num(x) + "," + Num(y) + ")"; }

std::string Pen(const DrawOp& op) {
    std::string s = " " + ColorText(op.color) + " w" + std::to_string(op.width) + " s" + std::to_string(op.style);
    // 13 is copy pen, the default, and adds nothing; xor pen adds " mode7".
    if (op.drawMode != 13) s += " mode" + std::to_string(op.drawMode);
    return s;
}

std::string Fill(const DrawOp& op) {
    // Style 1 (transparent) writes no fill text. Solid style 0 writes only the fill colour, and
    // hatches 2 to 7 also add "patternN".
    if (op.fillStyle == 1) return {};
    std::string s = " fill " + ColorText(op.fillColor);
    if (op.fillStyle != 0) s += " pattern" + std::to_string(op.fillStyle);
    return s;
}

std::string Quoted(const std::string& t) {
    std::string s = "\"";
    for (char c : t) {
        // Quotes and backslashes get a backslash in front, so the text a"b dumps as "a\"b" and a
        // text cannot end its own quotes early.
        if (c == '"' || c == '\\') s += '\\';
        s += c;
    }
    return s + "\"";
}

}  // namespace

std::string ColorText(Color c) {
    char buf[8];
    // Only the low 24 bits are written, so bits above 0xFFFFFF are dropped: 0x00FF8000 gives
    // "#FF8000". Eight bytes hold '#', six digits and the NUL.
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

// fabs is needed because a negative extent mirrors the axis and makes TwipsPerUnitX negative. A
// radius of 2 on a scale of width -100 over 1000 twips gives |2 × -10| = 20.
double CircleRadiusTwips(const DrawOp& circle) { return std::fabs(circle.radius * circle.mapping.TwipsPerUnitX()); }

void DisplayList::Clear(Color background) {
    ops_.clear();
    background_ = background;
    // Raising the generation tells an incremental renderer that everything it drew is gone, even
    // when the new list grows back to the same length.
    ++generation_;
}

void DisplayList::Add(DrawOp op) { ops_.push_back(std::move(op)); }

std::string DisplayList::Dump() const {
    std::string out;
    const ScaleMapping* last = nullptr;
    for (const DrawOp& op : ops_) {
        // Mappings are compared by value through the defaulted ==, which writes a scale line for
        // the first operation and at each change. The pointer stays valid because ops_ does not
        // change during a dump.
        if (last == nullptr || !(*last == op.mapping)) {
            const ScaleMapping& m = op.mapping;
            out += "scale " + Pt(m.left, m.top) + " " + Num(m.width) + "x" + Num(m.height) + " on " +
                   Num(m.deviceWidth) + "x" + Num(m.deviceHeight) + "\n";
            last = &op.mapping;
        }
        switch (op.kind) {
            case DrawOpKind::Line: out += "line " + Pt(op.x1, op.y1) + "-" + Pt(op.x2, op.y2) + Pen(op); break;
            case DrawOpKind::Box: out += "box " + Pt(op.x1, op.y1) + "-" + Pt(op.x2, op.y2) + Pen(op) + Fill(op); break;
            case DrawOpKind::Circle:
                out += "circle " + Pt(op.x1, op.y1) + " r" + Num(op.radius) + Pen(op) + Fill(op);
                break;
            case DrawOpKind::Point:
                // A point carries no style, mode or fill, so only its colour and width are
                // written.
                out += "pset " + Pt(op.x1, op.y1) + " " + ColorText(op.color) + " w" + std::to_string(op.width);
                break;
            case DrawOpKind::Text:
                out += "text " + Pt(op.x1, op.y1) + " " + Quoted(op.text) + " " + ColorText(op.color) + " " +
                       Quoted(op.font.name) + " " + Num(op.font.size);
                if (op.font.bold) out += " bold";
                if (op.font.italic) out += " italic";
                if (op.font.underline) out += " underline";
                break;
            case DrawOpKind::Picture:
                out += "picture " + Pt(op.x1, op.y1) + " size " + Pt(op.x2, op.y2);
                // A picture with neither an image id nor a drawing dumps only its place and size.
                if (op.picture && !op.picture->imageId.empty()) out += " image " + Quoted(op.picture->imageId);
                if (op.picture && op.picture->drawing) out += " drawing";
                break;
        }
        out += "\n";
    }
    return out;
}

}  // namespace kv
