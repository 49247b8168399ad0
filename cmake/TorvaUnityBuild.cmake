# Sources kept out of unity builds. A unity build compiles a target's sources
# several to a unit, in the order the target lists them, so a source that is
# added or removed regroups every unit after it: two sources of a target that
# declare one name at file scope (an anonymous namespace included) must never
# meet. A name two sources share is given one definition, or, where it means
# different things, a name for each; a source goes on this list only when that
# cannot be done, with the name and the source or header it shares it with.
set(torva_unity_exclusions
)

# The folders of the build, this one and every one below it.
function(torva_build_folders folder result)
  set(folders ${folder})
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    torva_build_folders(${subfolder} below)
    list(APPEND folders ${below})
  endforeach()
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# The property belongs to the folder of each target that compiles the source,
# so an entry is marked wherever it is compiled. An entry that names no source
# of any target (misspelt, moved, removed) stops the configure step: it would
# keep nothing apart, and the clash it stands for would be back unseen.
torva_build_folders(${CMAKE_SOURCE_DIR} torva_folders)
set(torva_unused_exclusions ${torva_unity_exclusions})
foreach(folder ${torva_folders})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    set(paths "")
    foreach(source ${sources})
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
      list(APPEND paths ${path})
    endforeach()
    foreach(excluded ${torva_unity_exclusions})
      if(${CMAKE_SOURCE_DIR}/${excluded} IN_LIST paths)
        set_source_files_properties(${CMAKE_SOURCE_DIR}/${excluded} DIRECTORY ${folder}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        list(REMOVE_ITEM torva_unused_exclusions ${excluded})
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(excluded ${torva_unused_exclusions})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${excluded})
    message(SEND_ERROR "cmake/TorvaUnityBuild.cmake keeps ${excluded} out of unity builds, "
                       "but there is no such file: correct the entry or remove it.")
  else()
    message(SEND_ERROR "cmake/TorvaUnityBuild.cmake keeps ${excluded} out of unity builds, "
                       "but no target compiles it: remove the entry.")
  endif()
endforeach()
if(torva_unused_exclusions)
  message(FATAL_ERROR "The list of sources kept out of unity builds names sources that are not built.")
endif()
