# The talk-event assets are what a fresh import of the sheets gives, and the sheets keep the rules.
add_test(NAME talk_event_sheets_import_check
  COMMAND import_talk_events ${CMAKE_SOURCE_DIR}/sheets/talk_events ${CMAKE_SOURCE_DIR}/assets --check)
