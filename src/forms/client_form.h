#pragma once
// The live link's client window `ClientForm`: it is loaded at start-up when the program was given
// the live-link switch and stays hidden for the whole run; it carries no controls of its own. Its
// behaviour (the discovery of the logger's channels, the advise loop, the samples) is
// logger/logger_client.h.

#include "platform/form.h"

namespace kv {

class ClientForm : public Form {
  public:
    explicit ClientForm(Host& host) : Form(host, "ClientForm") {}
};

}  // namespace kv
