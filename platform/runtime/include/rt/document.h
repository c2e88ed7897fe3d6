#pragma once
// Documents opened with the program the desktop associates with their type (a page in
// the browser, a text in the word processor). The file is handed over as a local file,
// never as a command to run, and whether a program opened it is not reported. With no
// service of a program's installed the run time stays headless and opens nothing. Tests
// install a RecordingDocumentService.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

struct DocumentRequest {
  // The document's full path, and the folder the opening program starts in.
  std::filesystem::path file;
  std::filesystem::path folder;
  bool operator==(const DocumentRequest&) const = default;
};

class DocumentService {
 public:
  virtual ~DocumentService() = default;
  virtual void Open(const DocumentRequest& request) = 0;
};

// Opens nothing.
class HeadlessDocumentService : public DocumentService {
 public:
  void Open(const DocumentRequest&) override {}
};

// For tests: opens nothing and records every request.
class RecordingDocumentService : public DocumentService {
 public:
  void Open(const DocumentRequest& request) override { opened_.push_back(request); }
  const std::vector<DocumentRequest>& Opened() const { return opened_; }

 private:
  std::vector<DocumentRequest> opened_;
};

// The service every document goes through: the installed one, else the process default.
DocumentService& Documents();
// Installs a service until the process reset; nullptr goes back to the default.
void InstallDocuments(std::shared_ptr<DocumentService> service);
// The process default (headless until a program sets its own); the reset keeps it.
void SetDefaultDocuments(std::shared_ptr<DocumentService> service);

// Opens a document. Both are resolved as the run time resolves paths; a file name that
// is not rooted is taken from the folder. Nothing is checked: a missing document or one
// that no program opens is the opening program's affair.
void OpenDocument(std::string_view file, std::string_view folder);

}  // namespace rt
