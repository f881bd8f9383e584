#pragma once

#include "store/Date.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace fenmoor::cli {

class Arguments;

// One field of a listed row: its name (the key of --json's objects) and its value.
class Field {
public:
    static Field text(const char* name, QStringView value);
    // Text that is UTF-8 already, as the store keeps it.
    static Field utf8(const char* name, std::string_view value);
    // "YYYY-MM-DD"; a string in JSON.
    static Field date(const char* name, Date value);
    // As above, with `none` (text that outlives the field) where there is none; null in JSON.
    static Field date(const char* name, std::optional<Date> value, QStringView none);
    // A whole number; a number in JSON.
    static Field count(const char* name, int value);
    // A plain number (1234.5, -850); a number in JSON, with the same digits.
    static Field amount(const char* name, double value);
    // As above; none is an empty field, and null in JSON.
    static Field amount(const char* name, std::optional<double> value);
    // As above, with `none` (text that outlives the field) where there is none; null in JSON.
    static Field amount(const char* name, std::optional<double> value, QStringView none);
    // "yes" or "no"; true or false in JSON.
    static Field yesNo(const char* name, bool value);

private:
    friend class Listing;
    enum class Kind { Text, Utf8, Date, Amount, None, YesNo };
    Field(const char* name, Kind kind) : name_(name), kind_(kind) {}

    const char* name_;
    Kind kind_;
    QStringView text_;
    std::string_view utf8_;
    Date date_;
    double number_ = 0;
    bool yes_ = false;
};

// The rows a command lists on standard output: one tab-separated line per row, or with --json one
// JSON document, an array with one object per row. Both print the same fields with the same
// digits; nothing is printed before the first row, so that a command refused before it prints
// nothing at all.
class Listing {
public:
    explicit Listing(const Arguments& args);
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    void row(std::initializer_list<Field> fields);
    // A line of the tab-separated form only (a total below the rows); JSON leaves it out.
    void plainLine(std::initializer_list<Field> fields);
    // Ends the JSON array (an empty one when there were no rows). A command that fails before
    // it leaves the array open: its exit code tells.
    void finish();

private:
    void appendValue(const Field& field, bool json);
    void write();

    bool json_;
    bool started_ = false;
    QByteArray line_;
};

} // namespace fenmoor::cli
