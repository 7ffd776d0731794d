#pragma once

// The game's chat group: its invite link is the setting "chatGroupUrl"; only an https link is
// opened (a damaged setting falls back to the shipped one). On iPhone the native bridge opens
// it, elsewhere the system's link opener.
namespace contact_links {

void openChatGroup();

}  // namespace contact_links
