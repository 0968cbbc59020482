package com.halvorsund.pitchsummitzone;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;

import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class LinkOpenerTest {
    @Test
    public void opensOnlyHttpAndHttpsAddressesWithAHost() {
        String[][] accepted = {
            {"http://www.example.com/fans", "http://www.example.com/fans"},
            {"HTTPS://example.com/a?b=c&d=e#f", "HTTPS://example.com/a?b=c&d=e#f"},
            {"https://example.com/caf\u00e9", "https://example.com/caf%C3%A9"},
        };
        for (String[] pair : accepted)
            assertEquals(pair[0], pair[1], LinkOpener.validate(pair[0]));
        String[] refused = {null, "", "example.com", "file:///etc/passwd", "javascript:alert(1)",
            "ftp://example.com", "http://", "http:///path", "mailto:fan@example.com", "http://exa mple.com",
            "https://example.com/\n", "-http://example.com", "http://example.com/$(reboot)\u0000",
            "https:example.com"};
        for (String url : refused)
            assertNull("'" + url + "'", LinkOpener.validate(url));
    }

    @Test
    public void theAddressIsOneArgumentOfXdgOpen() {
        List<List<String>> started = new ArrayList<>();
        LinkOpener opener = new LinkOpener(started::add);
        opener.open("https://example.com/a;b?c=1&d=$(x)");
        opener.open("file:///etc/passwd");
        assertEquals(List.of(List.of("xdg-open", "https://example.com/a;b?c=1&d=$(x)")), started);
    }

    @Test
    public void aMissingBrowserIsReportedNotThrown() {
        LinkOpener opener = new LinkOpener(command -> { throw new IOException("xdg-open: not found"); });
        opener.open("https://example.com/");
    }
}
