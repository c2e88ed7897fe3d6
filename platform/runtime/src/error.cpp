/*
 * Represents runtime errors as exceptions that carry a number, a source and a description, and
 * keeps a table of standard texts by number. Raise with only a number takes its text from
 * StandardErrorText and leaves the source empty. The three-argument form throws with the caller's
 * own source and description.
 */
#include "rt/error.h"

#include <unordered_map>

namespace rt {

RuntimeError::RuntimeError(int32_t number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {
  // The message is built once here, for example "error 6: Overflow".
  what_ = "error " + std::to_string(number_) + ": " + description_;
}

std::string StandardErrorText(int32_t number) {
  // A function-local static, built on the first call; C++ makes that first initialization
  // thread-safe.
  static const std::unordered_map<int32_t, const char*> texts = {
      {3, "Return without GoSub"},
      {5, "Invalid procedure call or argument"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {10, "This array is fixed or temporarily locked"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {14, "Out of string space"},
      {28, "Out of stack space"},
      {35, "Sub or Function not defined"},
      {48, "Error in loading DLL"},
      {51, "Internal error"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {59, "Bad record length"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {63, "Bad record number"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {74, "Can't rename with different drive"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {91, "Object variable or With block variable not set"},
      {92, "For loop not initialized"},
      {93, "Invalid pattern string"},
      {94, "Invalid use of Null"},
      {326, "Resource with this identifier not found"},
      {380, "Invalid property value"},
      {381, "Invalid property array index"},
      {424, "Object required"},
      {429, "ActiveX component can't create object"},
      {438, "Object doesn't support this property or method"},
      {440, "Automation error"},
      {449, "Argument not optional"},
      {450, "Wrong number of arguments or invalid property assignment"},
      {457, "This key is already associated with an element of this collection"},
      {458, "Variable uses an Automation type not supported"},
      {482, "Printer error"},
  };
  auto it = texts.find(number);
  // Any number not in the table, including zero and negatives, gets the generic text. For example,
  // 1000 gives "Application-defined or object-defined error".
  return it == texts.end() ? "Application-defined or object-defined error" : it->second;
}

void Raise(int32_t number) { throw RuntimeError(number, "", StandardErrorText(number)); }

void Raise(int32_t number, std::string source, std::string description) {
  throw RuntimeError(number, std::move(source), std::move(description));
}

}  // namespace rt
