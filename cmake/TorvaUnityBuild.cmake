# Sources kept out of unity builds: each declares names at file scope that
# another source of its target declares too.
set(torva_unity_exclusions
  platform/richtext/rich_text_editor_test.cpp
  platform/richtext/rtf_round_trip_test.cpp
  platform/richtext/rtf_reader.cpp
  platform/help/help_viewer_test.cpp
  platform/controls/check_list_test.cpp
  tools/normgen/mox_norm_file_texts.cpp
  report/zant/zant_raw_score_page.cpp
  report/engine/report_heading.cpp
  report/engine/report_create.cpp
  scoring/exports/zant_comparison_exports_api_test.cpp
  scoring/zant/norms/zant_norm_loader_test.cpp
  tools/normgen/mox_norm_files_test.cpp
  narrative/zant/zant_index_sections.cpp
  narrative/zant/zant_scale_sections.cpp
  narrative/frame/frame_test.cpp
  app/history/phrases/behavior_ratings.cpp
  app/history/phrases/education_phrases.cpp
  app/history/phrases/behavior_phrases.cpp
  app/history/phrases/behavior_details.cpp
  app/screens/history/work_screen.cpp
  scoring/exports/zant_data_export_api_test.cpp
  app/program/messages.cpp
  app/history/phrases/education_phrases_test.cpp
  app/history/phrases/health_phrases_test.cpp
)
foreach(source ${torva_unity_exclusions})
  # The property belongs to the folder whose CMakeLists.txt makes the target.
  get_filename_component(folder ${CMAKE_SOURCE_DIR}/${source} DIRECTORY)
  while(NOT EXISTS ${folder}/CMakeLists.txt)
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} DIRECTORY ${folder}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
