/*
 * Opens a document through the replaceable document service. OpenDocument resolves the folder, and
 * resolves the file under that folder unless it is rooted, then hands both to the active service.
 */
#include "rt/document.h"

#include <string>

#include "rt/path.h"
#include "serviceslot.h"

namespace rt {

namespace {
using Slot = detail::HeadlessServiceSlot<DocumentService, HeadlessDocumentService>;

bool Rooted(std::string_view p) {
  // A second character of ':' counts as rooted, so "C:x" is not joined to the folder.
  if (p.size() >= 2 && p[1] == ':') return true;  // a drive letter
  return !p.empty() && (p[0] == '\\' || p[0] == '/');
}
}  // namespace

DocumentService& Documents() { return *Slot::Get().Active(); }
void InstallDocuments(std::shared_ptr<DocumentService> service) { Slot::Get().Install(std::move(service)); }
void SetDefaultDocuments(std::shared_ptr<DocumentService> service) { Slot::Get().SetDefault(std::move(service)); }

void OpenDocument(std::string_view file, std::string_view folder) {
  DocumentRequest request;
  request.folder = ResolvePath(folder);
  // A relative file name is joined to the folder with a backslash before being resolved.
  request.file = Rooted(file) ? ResolvePath(file) : ResolvePath(std::string(folder) + "\\" + std::string(file));
  std::shared_ptr<DocumentService> held = Slot::Get().Active();
  held->Open(request);
}

}  // namespace rt
