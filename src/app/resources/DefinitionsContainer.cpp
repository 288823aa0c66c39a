/*
 * Builds the definitions and texts from the pages found under each content folder.
 */
#include "app/resources/DefinitionsContainer.h"

#include "core/sharedlogic/definitions/Definitions.h"
#include "core/sharedlogic/definitions/DefinitionsFolder.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"
#include "engine/resources/Resources.h"

void DefinitionsContainer::Load() {
    // A repeated Load starts from empty containers, while holders of the earlier pointers keep the
    // earlier data. The leading :: reaches the type, which the member of the same name hides.
    Definitions = std::make_shared<::Definitions>();
    LocalizationDefContainer = std::make_shared<::LocalizationDefContainer>();

    // The first content folder counts, so its pages go in last.
    const std::vector<std::filesystem::path>& roots = Resources::Folders();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (!std::filesystem::is_directory(*root / Folder))
            continue;
        DefinitionsFolder::Load(*root / Folder, *Definitions);
        DefinitionsFolder::Load(*root / Folder, *LocalizationDefContainer);
    }
}
