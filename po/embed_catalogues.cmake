# Writes OUTPUT, a C++ source holding the compiled catalogues MO_FILES as
# byte arrays, each named by its file's name ("de", "pt_BR").
set(arrays "")
set(entries "")
set(index 0)
foreach(mo ${MO_FILES})
  get_filename_component(language ${mo} NAME_WE)
  file(READ ${mo} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REGEX REPLACE "(([^,]*,){16})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const char Catalogue${index}[] = {\n${bytes}};\n")
  string(APPEND entries "    {\"${language}\", {Catalogue${index}, sizeof Catalogue${index}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by po/embed_catalogues.cmake from the compiled catalogues.
#include \"po/built_in_catalogues.h\"

namespace movra::language {
namespace {

${arrays}
}  // namespace

const std::vector<BuiltInCatalogue>& BuiltInCatalogues() {
    static const std::vector<BuiltInCatalogue> catalogues = {
${entries}    };
    return catalogues;
}

}  // namespace movra::language
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
